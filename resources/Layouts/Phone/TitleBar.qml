import QtQuick
import Ozira

// Her name, what she is doing, and the skip and settings buttons.
Box {
    id: bar

    required property real k

    color: Theme.panel

    Box {
        objectName: "TestBtnPanel"
        x: 16 * bar.k
        width: 240 * bar.k
        height: parent.height

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8 * bar.k

            Button {
                objectName: "TestSkipBtn"
                horizontalPadding: 16 * bar.k
                verticalPadding: 2 * bar.k
                color: Theme.bubble
                textColor: Theme.dimText
                text: "跳过 Skip"
            }
            Button {
                objectName: "TestLoadBtn"
                horizontalPadding: 16 * bar.k
                verticalPadding: 2 * bar.k
                color: Theme.bubble
                textColor: Theme.dimText
                text: "章节 Chapters"
            }
        }
    }

    Label {
        id: name
        anchors.centerIn: parent
        fontSize: 32 * bar.k
        bold: true
        text: "Ozira"
    }

    Row {
        anchors.left: name.right
        anchors.leftMargin: 12 * bar.k
        height: parent.height

        Box {
            objectName: "Points"
            width: 66 * bar.k
            height: parent.height
            pictureFit: Box.Contain
        }
        Box {
            objectName: "Timer"
            width: 32 * bar.k
            height: parent.height
            pictureFit: Box.Contain
        }
    }

    Button {
        objectName: "SettingBtn"
        anchors.right: parent.right
        anchors.rightMargin: 8 * bar.k
        width: height
        height: Math.round(parent.height)
        radius: height / 2
        picture: "Images/Phone/Settings"
    }
}
