import QtQuick
import Ozira

// The portrait chat screen. The controller gives the parts their heights and the texts their sizes; what is left to
// the layout is measured in `k`, a 720th of the width.
Box {
    id: screen

    readonly property real k: width / 720

    color: Theme.background

    Column {
        width: parent.width

        TitleBar {
            objectName: "Blank"
            width: parent.width
            k: screen.k
        }
        StatusStrip {
            objectName: "InfoPart"
            width: parent.width
            k: screen.k
        }
        Box {
            objectName: "MessagePart"
            width: parent.width

            MessageList {
                objectName: "MessageWindow"
                anchors.fill: parent
                padding: Math.round(22 * screen.k)
                verticalPadding: 0
            }
        }
    }

    InputTab {
        objectName: "Down"
        width: parent.width
        k: screen.k
    }

    Scrim {
        objectName: "ImageMask"
        color: "#E6000000"

        Box {
            objectName: "MagnifiedImage"
            anchors.centerIn: parent
            pictureFit: Box.Contain
        }
    }

    SettingPanel { k: screen.k }
    RestartPanel { k: screen.k }
    TestLoadPanel { k: screen.k }

    Scrim {
        objectName: "WarningPanel"

        Card {
            objectName: "WarningWindow"
            width: 560 * screen.k
            radius: 16 * screen.k

            Label {
                objectName: "WarningLabel"
                anchors.fill: parent
                horizontalPadding: 36 * screen.k
                horizontalAlignment: Text.AlignHCenter
                text: "消息中含有不当用语，请修改。\nPlease use other words."
            }
        }
    }

    Scrim {
        objectName: "FadeInOutBack"
        color: "black"

        Box {
            objectName: "FadeInOut"
            anchors.centerIn: parent
            width: height * 5.55
            opacity: 0
            picture: "Images/Brand/Title"
        }
    }
}
