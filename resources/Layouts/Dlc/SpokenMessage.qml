import QtQuick
import Ozira
import "."

// A bubble with its speaker's name and avatar; a click on the avatar opens the setting panel.
Box {
    id: message

    property bool mirrored: false
    property color bubbleColor: Theme.bubble
    property alias bubbleTextColor: bubble.textColor
    readonly property real inset: avatar.width + Metrics.px(10)
    readonly property real room: Math.max(0, width - inset - Metrics.px(44))

    height: bubble.y + bubble.height + Metrics.px(12)

    Avatar {
        id: avatar
        x: message.mirrored ? message.width - width : 0
        y: Metrics.px(2)
        width: Metrics.px(34)

        Button {
            objectName: "CharacterSettingBtn"
            anchors.fill: parent
            radius: avatar.radius
        }
    }

    Label {
        id: name
        objectName: "NameLabel"
        x: message.mirrored ? message.width - message.inset - width : message.inset
        width: message.room
        height: Metrics.px(19)
        horizontalAlignment: message.mirrored ? Text.AlignRight : Text.AlignLeft
        fontSize: Metrics.px(11)
        textColor: Theme.dimText
        wraps: false
    }

    Label {
        id: bubble
        objectName: "MessageLabel"
        x: message.mirrored ? message.width - message.inset - width : message.inset
        y: name.height + Metrics.px(1)
        maxWidth: message.room
        horizontalPadding: Metrics.px(11)
        verticalPadding: Metrics.px(6)
        color: hasPicture ? "transparent" : message.bubbleColor
        pictureFit: Box.Contain
    }
}
