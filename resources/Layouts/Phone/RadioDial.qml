pragma ComponentBehavior: Bound
import QtQuick
import Ozira

// The radio's scale, with the pin that the player drags along it.
Box {
    id: dial

    required property real k
    readonly property int steps: 30

    radius: 18 * k
    color: Theme.background

    Repeater {
        model: dial.steps + 1

        // A tinted picture rather than a coloured rectangle, although they look the same: the renderer works out what
        // each opaque rectangle covers in every frame that it draws, which for these ticks cost more than drawing the
        // cardiogram.
        Box {
            required property int index
            readonly property bool major: index % 5 === 0

            anchors.verticalCenter: parent.verticalCenter
            x: Math.round(pin.x + pin.knob.width / 2 + pin.travel * index / dial.steps - width / 2)
            width: major ? 2 : 1
            height: Math.round((major ? 46 : 20) * dial.k)
            picture: "Images/Shapes/Solid"
            tint: major ? Theme.dimText : Theme.frame
            pickable: false
        }
    }

    Slider {
        id: pin
        objectName: "RadioPin"
        anchors.centerIn: parent
        width: Math.round(600 * dial.k)
        height: Math.round(100 * dial.k)
        value: 0.5
        trackColor: "transparent"
        fillColor: "transparent"
        knob.width: Math.round(14 * dial.k)
        knob.color: Theme.pin
    }
}
