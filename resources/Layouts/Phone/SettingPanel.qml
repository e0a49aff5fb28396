import QtQuick
import Ozira

// The volumes, and the ways out of the story.
Scrim {
    id: panel

    required property real k

    objectName: "SettingPanel"

    Card {
        objectName: "SettingWindow"
        width: Math.round(576 * panel.k)

        Column {
            anchors.centerIn: parent
            width: parent.width - Math.round(88 * panel.k)
            spacing: Math.round(14 * panel.k)

            Label {
                fontSize: 35 * panel.k
                bold: true
                text: "设置 Settings"
            }

            Column {
                width: parent.width

                VolumeRow { k: panel.k; key: "BGM"; caption: "音乐 Music" }
                VolumeRow { k: panel.k; key: "Radio"; caption: "电台 Radio" }
                VolumeRow { k: panel.k; key: "Sound"; caption: "音效 Sounds" }
            }

            CardButton { objectName: "BtnRestart_ILocalize"; k: panel.k; text: "重新开始 Restart" }
            CardButton { objectName: "BtnQuit_ILocalize"; k: panel.k; text: "退出 Quit" }
            CardButton { objectName: "TurnTestBtn"; k: panel.k; text: "测试 Test" }

            Label {
                objectName: "HintLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textColor: Theme.dimText
                text: "进度会自动保存。你离开时，她的时间照常流逝。\nThe game saves itself, and goes on without you."
            }
        }
    }
}
