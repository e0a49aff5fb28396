import QtQuick
import Ozira

Panel {
    id: panel

    objectName: "RestartPanel"
    windowName: "RestartWindow"

    Column {
        id: column
        anchors.centerIn: parent
        width: 2 * Math.round(7.6 * panel.em)
        spacing: 2 * Math.round(0.3 * panel.em)

        Label {
            objectName: "InitializeHint_ILocalize"
            width: column.width
            text: "重新开始？Start over?"
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            width: column.width
            text: "聊天记录将被清空，设置和已达成的结局会保留。\nThe chat is erased.\nSettings and endings reached are kept."
            horizontalAlignment: Text.AlignHCenter
            fontSize: 0.62 * panel.em
            textColor: Theme.dimText
        }

        Row {
            spacing: column.spacing
            topPadding: column.spacing / 2

            PanelButton {
                objectName: "RestartNoBtn_ILocalize"
                width: (column.width - column.spacing) / 2
                text: "取消 No"
            }

            PanelButton {
                objectName: "RestartYesBtn_ILocalize"
                width: (column.width - column.spacing) / 2
                text: "确定 Yes"
                color: Theme.danger
                textColor: Theme.accentText
            }
        }
    }
}
