import QtQuick
import Ozira

// Offers, once on a device, to allow notifications.
Box {
    id: panel

    required property real k

    objectName: "PermissionPanel"
    anchors.fill: parent
    visible: false
    color: Theme.scrim

    Box {
        id: card
        objectName: "PermissionWindow"
        anchors.centerIn: parent
        width: Math.round(560 * panel.k)
        color: "#16224C"
        borderWidth: 1
        borderColor: "#3A4C7C"

        Column {
            anchors.centerIn: parent
            width: parent.width - Math.round(72 * panel.k)
            spacing: Math.round(32 * panel.k)

            Box {
                width: parent.width
                height: Math.round(130 * panel.k)
                picture: "Images/Brand/Icon"
                pictureFit: Box.Contain
            }
            Box {
                width: parent.width
                height: hint.height
                color: "#0E1738"

                Label {
                    id: hint
                    objectName: "PermissionHintLabel"
                    width: parent.width
                    horizontalPadding: 24 * panel.k
                    verticalPadding: 24 * panel.k
                    text: "允许通知并关闭电池优化，就不会错过她的消息。\nAllow notifications, so as not to miss her messages."
                }
            }
            AccentButton { objectName: "GoToSettingBtn"; k: panel.k; width: parent.width; text: "前往设置 Open settings" }
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: card.bottom
        verticalPadding: 28 * panel.k
        pickable: false
        fontSize: 24 * panel.k
        textColor: "#B9C7E6"
        text: "点击空白处跳过 Tap outside to skip"
    }
}
