import QtQuick
import Ozira

Panel {
    id: panel

    objectName: "OperationPanel"
    windowName: "OperationWindow"

    Column {
        id: column
        anchors.centerIn: parent
        width: 2 * Math.round(7.6 * panel.em)
        spacing: Math.round(0.65 * panel.em)

        PanelButton { objectName: "BtnRestart_ILocalize"; width: column.width; text: "重新开始 Restart" }
        PanelButton { objectName: "BtnQuit_ILocalize"; width: column.width; text: "退出 Quit" }

        Label {
            objectName: "HintText_ILocalize"
            width: column.width
            text: "退出后故事仍在继续。左 Shift 跳过等待。\nThe story goes on while you are away.\nLeft Shift skips a wait."
            horizontalAlignment: Text.AlignHCenter
            textColor: Theme.dimText
        }
    }
}
