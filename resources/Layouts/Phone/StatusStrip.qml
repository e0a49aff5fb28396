import QtQuick
import Ozira

// Oxygen, water and energy on the left; the cardiogram and the heart rate on the right.
Box {
    id: strip

    required property real k

    color: Theme.panel

    Column {
        x: Math.round(22 * strip.k)
        y: Math.round(2 * strip.k)

        ResourceBar { k: strip.k; key: "O2"; caption: "O₂"; fill: Theme.oxygen }
        ResourceBar { k: strip.k; key: "H2O"; caption: "H₂O"; fill: Theme.water }
        ResourceBar { k: strip.k; key: "ENG"; caption: "ENG"; fill: Theme.energy }
    }

    Item {
        anchors.verticalCenter: parent.verticalCenter
        x: Math.round(344 * strip.k)
        width: Math.round(204 * strip.k)
        height: Math.round(width / 2.8)

        Box { objectName: "Cardiogram"; anchors.fill: parent }
        Box { objectName: "CardiogramZero"; anchors.fill: parent }
    }

    Label {
        objectName: "HRNum"
        anchors.right: parent.right
        anchors.rightMargin: 16 * strip.k
        y: -4 * strip.k
        width: 156 * strip.k
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        pickable: false
        wraps: false
        text: "--"
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.outline
    }
}
