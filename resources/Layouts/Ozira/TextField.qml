import QtQuick
import Ozira.Native

// One line of typed text.
Box {
    id: field

    property alias value: editor.text
    property alias readOnly: editor.readOnly
    property alias maximumLength: editor.maximumLength
    property alias horizontalAlignment: editor.horizontalAlignment
    property alias cursorPosition: editor.cursorPosition
    property alias placeholder: hint.text
    property color placeholderColor: Theme.dimText
    property real horizontalPadding: Math.round(fontSize * 0.6)
    property bool bold: false
    property bool focusable: true
    property bool takesFocus: false
    readonly property bool hasFocus: editor.activeFocus
    readonly property alias input: input

    function setFocused(focused: bool) {
        if (!focused)
            editor.focus = false
        else if (focusable && visible)
            editor.forceActiveFocus()
    }

    kind: Box.TextFieldKind
    cursorShape: focusable && !readOnly ? Qt.IBeamCursor : Qt.ArrowCursor
    textColor: Theme.text
    implicitWidth: 200
    implicitHeight: Math.round(fontSize * 2.2)

    onValueChanged: valueEdited()
    onHasFocusChanged: focusMoved(hasFocus)
    onFocusableChanged: if (!focusable) setFocused(false)
    onVisibleChanged: if (!visible || takesFocus) setFocused(visible)

    Box {
        id: input
        objectName: "TextInput"
        anchors.fill: parent
        color: Theme.field
        radius: field.radius
        fontSize: field.fontSize
        textColor: field.textColor

        Text {
            id: hint
            anchors.fill: editor
            visible: editor.text === "" && editor.preeditText === ""
            textFormat: Text.PlainText
            font: editor.font
            color: field.placeholderColor
            elide: Text.ElideRight
            horizontalAlignment: editor.horizontalAlignment
            verticalAlignment: Text.AlignVCenter
        }

        TextInput {
            id: editor
            anchors.fill: parent
            anchors.leftMargin: field.horizontalPadding
            anchors.rightMargin: field.horizontalPadding
            clip: true
            activeFocusOnPress: field.focusable && !readOnly
            activeFocusOnTab: false
            selectByMouse: activeFocusOnPress
            // A text that cannot be edited shows its start.
            autoScroll: activeFocus
            color: input.textColor
            selectionColor: Theme.accent
            selectedTextColor: Theme.accentText
            font.pixelSize: Math.max(1, Math.round(input.fontSize))
            font.bold: field.bold
            verticalAlignment: TextInput.AlignVCenter
        }
    }
}
