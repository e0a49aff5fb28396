import QtQuick
import Ozira

// The studio's logo and then the title, which the game fades in and out. Both are light, whatever the theme.
Item {
    id: intro

    readonly property color backdrop: "#141517"
    readonly property real side: Math.min(width, height)

    anchors.fill: parent

    // There from the start, so that the chat does not flash up while the story loads.
    Box {
        anchors.fill: parent
        color: intro.backdrop

        Box {
            objectName: "StudioLogo"
            anchors.centerIn: parent
            width: Math.round(intro.side * 0.34)
            picture: "Images/Brand/StudioLogo"
            opacity: 0
        }
    }

    Box {
        objectName: "FadeInOutBack"
        anchors.fill: parent
        visible: false
        color: intro.backdrop

        Box {
            objectName: "FadeInOut"
            anchors.centerIn: parent
            width: Math.round(intro.side * 0.62)
            picture: "Images/Brand/Title"
            opacity: 0
        }
    }
}
