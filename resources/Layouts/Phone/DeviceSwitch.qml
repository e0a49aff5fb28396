import QtQuick
import Ozira

// One device; the whole tile is its button. Its elements are named after `key`: "HRMBtn", "HRMBtnName", "HRMOn"...
Button {
    id: tile

    required property real k
    required property string key

    objectName: key + "Btn"
    width: Math.round(161 * k)
    height: Math.round(168 * k)
    radius: 18 * k
    color: Theme.background

    Label {
        objectName: tile.key + "BtnName"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(16 * tile.k)
        bold: true
        letterSpacing: 2 * tile.k
        text: tile.key
    }

    Item {
        id: lever
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Math.round(2 * tile.k)
        width: 2 * height
        height: Math.round(50 * tile.k)

        Box { objectName: tile.key + "Off2OnAni"; anchors.fill: parent }
        Box { objectName: tile.key + "On2OffAni"; anchors.fill: parent }
    }

    // The switch tints the label that matches its state white, and the other one grey.
    Label {
        objectName: tile.key + "Off"
        anchors.left: lever.left
        y: Math.round(124 * tile.k)
        fontSize: 18 * tile.k
        textColor: tint
        text: "OFF"
    }
    Label {
        objectName: tile.key + "On"
        anchors.right: lever.right
        y: Math.round(124 * tile.k)
        fontSize: 18 * tile.k
        textColor: tint
        text: "ON"
    }
}
