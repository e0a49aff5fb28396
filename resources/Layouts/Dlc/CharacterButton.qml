import QtQuick
import Ozira
import "."

// One chat in the list. The game colours it: plain, pinned or shown.
Box {
    id: entry

    readonly property Grid list: parent as Grid
    readonly property real textLeft: Metrics.px(58)

    objectName: "CharacterBtnParent"
    width: list ? list.width / list.columns : 0
    height: Metrics.px(58)
    color: "#2C2C2C"

    Button {
        objectName: "CharacterBtn"
        anchors.fill: parent
        // The shown chat's button keeps its colour under the pointer.
        veilColor: Qt.colorEqual(entry.color, Theme.accent) ? "transparent" : Theme.veil
    }

    Avatar {
        id: avatar
        x: Metrics.px(10)
        anchors.verticalCenter: parent.verticalCenter
        width: 2 * Metrics.px(19)
    }

    Box {
        objectName: "GroupAvatarParent"
        anchors.fill: avatar
        visible: false
        pickable: false

        Grid {
            id: slots

            readonly property real side: (avatar.width - spacing) / 2

            columns: 2
            spacing: 2 * Metrics.px(1)

            Avatar { objectName: "Avatar1"; width: slots.side }
            Avatar { objectName: "Avatar2"; width: slots.side }
            Avatar { objectName: "Avatar3"; width: slots.side }
            Avatar { objectName: "Avatar4"; width: slots.side }
        }
    }

    Label {
        objectName: "CharacterBtnName"
        x: entry.textLeft
        y: Metrics.px(9)
        width: (waiting.visible ? waiting.x : unread.visible ? unread.x : entry.width - Metrics.px(4)) - x - Metrics.px(4)
        height: Metrics.px(21)
        fontSize: Metrics.px(14)
        bold: true
        wraps: false
        pickable: false
    }

    Label {
        objectName: "LastMessageLabel"
        x: entry.textLeft
        y: Metrics.px(31)
        width: entry.width - x - Metrics.px(10)
        height: Metrics.px(17)
        fontSize: Metrics.px(11)
        textColor: "#C8FFFFFF"
        wraps: false
        pickable: false
    }

    Box {
        id: unread
        objectName: "MessageReminder"
        x: entry.width - width - Metrics.px(10)
        y: Metrics.px(11)
        width: Math.max(height, count.implicitWidth)
        height: Metrics.px(17)
        radius: height / 2
        color: "#E5484D"
        visible: false
        pickable: false

        Label {
            id: count
            objectName: "MessageNumber"
            anchors.fill: parent
            horizontalPadding: Metrics.px(4)
            horizontalAlignment: Text.AlignHCenter
            fontSize: Metrics.px(10)
            textColor: Theme.accentText
            bold: true
            wraps: false
            pickable: false
        }
    }

    Box {
        id: waiting
        objectName: "InteractReminder"
        x: (unread.visible ? unread.x : entry.width - Metrics.px(10)) - width - Metrics.px(3)
        y: Metrics.px(14)
        width: Metrics.px(11)
        height: width
        radius: width / 2
        color: Theme.energy
        visible: false
        pickable: false
    }
}
