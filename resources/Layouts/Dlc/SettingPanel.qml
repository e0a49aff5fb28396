import QtQuick
import Ozira
import "."

// The card of a character or of the player. It keeps clear of the window's middle, so that the chat stays in sight.
Box {
    id: panel

    property bool upright: false

    objectName: "CharacterSettingPanel"
    visible: false

    Button {
        objectName: "QuitBtnMask"
        anchors.fill: parent
        color: "#80000000"
        veilColor: "transparent"
        cursorShape: Qt.ArrowCursor
    }

    Box {
        id: card

        readonly property real gap: Metrics.px(14)

        objectName: "CharacterSettingWindow"
        x: panel.width - width - gap
        y: panel.upright ? panel.height - height - gap : Math.round((panel.height - height) / 2)
        width: panel.upright ? panel.width - 2 * gap : Math.min(Metrics.px(276), panel.width - 2 * gap)
        height: content.height + 2 * content.y
        radius: Metrics.px(14)
        color: Theme.panel
        borderWidth: 1
        borderColor: Theme.track

        Column {
            id: content
            x: Metrics.px(18)
            y: x
            width: card.width - 2 * x
            spacing: Metrics.px(12)

            Row {
                spacing: Metrics.px(14)

                Avatar {
                    width: Metrics.px(68)
                }

                SettingButton {
                    objectName: "AvatarBtn"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "换头像 Change"
                }
            }

            SettingField {
                caption: "名字 Name"
                fieldName: "NameField"
                buttonName: "NameBtn"
                maximumLength: 24
                bold: true
            }

            SettingField {
                caption: "备注 Note"
                fieldName: "NoteTextField"
                buttonName: "NoteBtn"
                maximumLength: 24
            }

            SettingField {
                caption: "签名 Signature"
                fieldName: "SignField"
                buttonName: "SignBtn"
                maximumLength: 120
            }

            Row {
                id: actions

                readonly property real half: Math.floor((content.width - spacing) / 2)

                spacing: Metrics.px(8)
                topPadding: Metrics.px(4)

                SettingButton {
                    objectName: "TopBtn"
                    width: actions.half
                    text: "置顶 Pin"
                }

                SettingButton {
                    objectName: "CancelTopBtn"
                    width: actions.half
                    text: "取消置顶 Unpin"
                }

                SettingButton {
                    objectName: "SendBtn"
                    width: actions.half
                    text: "发消息 Chat"
                    color: Theme.accent
                    textColor: Theme.accentText
                }
            }
        }
    }
}
