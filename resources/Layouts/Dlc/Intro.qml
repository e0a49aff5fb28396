import QtQuick
import Ozira

// The studio's logo and then the title, each on a backdrop that the game shows while it fades.
Item {
    Box {
        anchors.fill: parent
        visible: false
        color: Theme.background

        Box {
            objectName: "StudioLogo"
            anchors.centerIn: parent
            width: Math.round(parent.width * 0.3)
            height: width / 1.061
            picture: "Images/Brand/StudioLogo"
            opacity: 0
        }
    }

    Box {
        objectName: "FadeInOutBack"
        anchors.fill: parent
        visible: false
        color: Theme.background

        Box {
            objectName: "FadeInOut"
            anchors.centerIn: parent
            width: Math.round(parent.width * 0.6)
            height: width / 5.55
            picture: "Images/Brand/Title"
            opacity: 0
        }
    }
}
