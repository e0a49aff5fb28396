import QtQuick
import Ozira

// A device's button: its name over an animated switch.
Button {
    id: device

    required property real unit
    required property string key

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

        DeviceStateWord {
            objectName: device.key + "Off"
            anchors { right: parent.left; rightMargin: Math.round(5 * device.unit) }
            text: "OFF"
            fontSize: 12 * device.unit
        }

        DeviceStateWord {
            objectName: device.key + "On"
            anchors { left: parent.right; leftMargin: Math.round(6 * device.unit) }
            text: "ON"
            fontSize: 12 * device.unit
        }
    }
}
