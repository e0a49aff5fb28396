import QtQuick
import Ozira

// Asks before the story is thrown away.
Scrim {
    id: panel

    required property real k

    objectName: "RestartPanel"

    Card {
        objectName: "RestartWindow"
        width: Math.round(576 * panel.k)
        radius: 10 * panel.k

        Column {
            anchors.centerIn: parent
            width: parent.width - Math.round(88 * panel.k)
            spacing: Math.round(18 * panel.k)

            Box {
                width: parent.width
                height: Math.round(110 * panel.k)
                picture: "Images/Phone/Restart"
                pictureFit: Box.Contain
            }
            Label {
                objectName: "RestartConfirmLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                bold: true
                text: "从头开始？Start over?"
            }
            Label {
                width: parent.width
                height: Math.round(104 * panel.k)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                fontSize: 22 * panel.k
                textColor: Theme.dimText
                text: "聊天记录将被清空，设置和结局会保留。\nThe chat is erased.\nSettings and endings reached are kept."
            }
            // First, so that it lies where the settings' restart button does: a double tap must not erase the story.
            CardButton { objectName: "RestartNoBtn_ILocalize"; k: panel.k; text: "取消 Cancel" }
            CardButton {
                objectName: "RestartYesBtn_ILocalize"
                k: panel.k
                color: Theme.danger
                textColor: Theme.accentText
                text: "重新开始 Restart"
            }
        }
    }
}
