import QtQuick
import Ozira

// A rounded square picture of somebody; a blank figure until the game has one.
Box {
    id: avatar

    objectName: "Avatar"
    height: width
    radius: Math.round(width * 0.22)
    color: hasPicture ? "transparent" : Theme.track
    pictureFit: Box.Cover
    pickable: false

    Box {
        anchors.fill: parent
        visible: !avatar.hasPicture
        picture: "Images/Dlc/Nobody"
        pickable: false
    }
}
