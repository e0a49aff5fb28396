pragma ComponentBehavior: Bound
import QtQuick
import Ozira

// The four switches and the radio's dial.
Card {
    id: card

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(14 * card.unit)
        columns: 2
        spacing: Math.round(4 * card.unit)

        DeviceSwitch { unit: card.unit; key: "HRM" }
        DeviceSwitch { unit: card.unit; key: "EOG" }
        DeviceSwitch { unit: card.unit; key: "EH" }
        DeviceSwitch { unit: card.unit; key: "RADIO" }
    }

    Caption {
        unit: card.unit
        anchors { left: dial.left; bottom: dial.top; bottomMargin: Math.round(10 * card.unit) }
        text: "调频 TUNING"
    }

    Item {
        id: dial

        readonly property int ticks: 31

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: card.padding }
        anchors.bottomMargin: Math.round(20 * card.unit)
        height: 2 * Math.round(26 * card.unit)

        Repeater {
            model: dial.ticks

            // A tinted picture rather than a coloured rectangle, although they look the same: the renderer works out
            // what each opaque rectangle covers in every frame that it draws, which for these ticks cost more than
            // drawing the cardiogram.
            Box {
                required property int index
                readonly property bool major: index % 5 === 0

                x: Math.round(index * dial.width / (dial.ticks - 1) - width / 2)
                y: (dial.height - height) / 2
                width: Math.max(1, Math.round((major ? 2 : 1) * card.unit))
                height: 2 * Math.round((major ? 14 : 6) * card.unit)
                picture: "Images/Shapes/Solid"
                tint: Theme.dimText
                pickable: false
            }
        }

        // The pin's left edge travels from one side of this to the other, which takes its middle along the ticks.
        Item {
            id: travel
            x: -pin.width / 2
            width: dial.width
            height: dial.height

            Box { objectName: "RadioPinLeftRefer" }
            Box { objectName: "RadioPinRightRefer"; x: travel.width }

            // Wider than it looks, to be easy to take hold of.
            Box {
                id: pin
                objectName: "RadioPin"
                width: 2 * Math.round(16 * card.unit)
                height: dial.height
                cursorShape: Qt.SizeHorCursor

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 2 * Math.max(1, Math.round((pin.hovered ? 5 : 4) * card.unit))
                    height: pin.height
                    radius: width / 2
                    color: pin.hovered ? Qt.lighter(Theme.pin, 1.12) : Theme.pin
                }
            }
        }
    }
}
