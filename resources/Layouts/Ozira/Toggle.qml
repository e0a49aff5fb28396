import QtQuick
import Ozira.Native

// A check box, or one of a group of choices, with its caption.
Box {
    id: toggle

    property bool value: false
    property alias text: caption.text
    property bool exclusive: false

    kind: Box.ToggleKind
    cursorShape: Qt.PointingHandCursor
    textColor: Theme.text
    implicitWidth: caption.x + caption.implicitWidth
    implicitHeight: caption.implicitHeight
    // The chosen one of a group is disabled, but should not look it.
    opacity: enabled || value ? 1 : 0.45

    onClicked: value = exclusive || !value
    onValueChanged: valueEdited()

    Rectangle {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        width: 2 * Math.round(toggle.fontSize * 0.42)
        height: width
        radius: toggle.exclusive ? width / 2 : width / 4
        color: toggle.value ? Theme.accent : toggle.pressed ? Theme.track : "transparent"
        border.width: Math.max(1, Math.round(width / 11))
        border.color: toggle.value || toggle.hovered ? Theme.accent : Theme.frame

        Rectangle {
            anchors.centerIn: parent
            visible: toggle.value
            width: 2 * Math.round(mark.width * 0.2)
            height: width
            radius: toggle.exclusive ? width / 2 : width / 4
            color: Theme.accentText
        }
    }

    Label {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        x: mark.width + Math.round(toggle.fontSize * 0.35)
        wraps: false
        pickable: false
        fontSize: toggle.fontSize
        textColor: toggle.textColor
    }
}
