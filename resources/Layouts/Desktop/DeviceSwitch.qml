import QtQuick
import Ozira

// A device's button: its name over an animated switch.
Button {
    id: device

    required property real unit
    required property string key

    // The game tints the word that holds white, and the other one grey.
    component StateWord: Label {
        anchors.verticalCenter: parent.verticalCenter
        textColor: tint.r > 0.75 ? Theme.text : Theme.dimText
        bold: tint.r > 0.75
        wraps: false
    }

    objectName: key + "Btn"
    width: 2 * Math.round(67 * unit)
    height: Math.round(88 * unit)
    radius: 12 * unit

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(10 * device.unit)
        text: device.key
        fontSize: 16 * device.unit
        letterSpacing: 1.5 * device.unit
        bold: true
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(43 * device.unit)
        width: 2 * height
        height: Math.round(30 * device.unit)

        Box { objectName: device.key + "Off2OnAni"; anchors.fill: parent }
        Box { objectName: device.key + "On2OffAni"; anchors.fill: parent }

        StateWord {
            objectName: device.key + "Off"
            anchors { right: parent.left; rightMargin: Math.round(5 * device.unit) }
            text: "OFF"
            fontSize: 12 * device.unit
        }

        StateWord {
            objectName: device.key + "On"
            anchors { left: parent.right; leftMargin: Math.round(6 * device.unit) }
            text: "ON"
            fontSize: 12 * device.unit
        }
    }
}
