import QtQuick
import Ozira.Native

// Plain text in a box. Unless it is given a size, it is as large as its text, and wraps at `maxWidth`.
Box {
    id: label

    property string text
    property real horizontalPadding: 0
    property real verticalPadding: 0
    property int horizontalAlignment: Text.AlignLeft
    property int verticalAlignment: Text.AlignVCenter
    property bool bold: false
    property real letterSpacing: 0
    property bool wraps: true
    property bool shrinks: false

    kind: Box.LabelKind
    textColor: Theme.text
    implicitWidth: Math.min(Math.ceil(unwrapped.implicitWidth + 2 * horizontalPadding) + 1, maxWidth)
    implicitHeight: Math.min(Math.ceil(content.implicitHeight + 2 * verticalPadding), maxHeight)

    // A text that has once wrapped leaves the spaces at its breaks out of its implicit width, and so stays wrapped.
    Text {
        id: unwrapped
        visible: false
        text: content.text
        textFormat: Text.PlainText
        font: content.font
    }

    Text {
        id: content
        z: 1
        x: Math.round(label.horizontalPadding)
        y: Math.round((label.height - height) / 2)
        width: label.width - 2 * label.horizontalPadding
        height: label.shrinks || label.verticalAlignment !== Text.AlignVCenter
                ? label.height - 2 * label.verticalPadding : undefined

        // Lines break at no-break spaces too: a chat text has no others, and English would break inside words.
        text: label.text.replace(/\u00a0/g, " ")
        textFormat: Text.PlainText
        color: label.textColor
        font.pixelSize: Math.max(1, Math.round(label.fontSize))
        font.bold: label.bold
        font.letterSpacing: label.letterSpacing
        fontSizeMode: label.shrinks ? Text.Fit : Text.FixedSize
        minimumPixelSize: 6
        wrapMode: label.wraps ? Text.Wrap : Text.NoWrap
        elide: label.wraps ? Text.ElideNone : Text.ElideRight
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
    }
}
