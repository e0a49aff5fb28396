import QtQuick
import Ozira

Box {
    height: bubble.height

    Bubble {
        id: bubble
        objectName: "PlayerMessageLabel"
        anchors.right: parent.right
        fill: Theme.accent
        textColor: Theme.accentText
    }
}
