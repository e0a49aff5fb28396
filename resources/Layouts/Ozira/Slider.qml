import QtQuick
import Ozira.Native

// A value from 0 to 1. The track takes presses over the slider's whole height and shows as a thin line.
Box {
    id: slider

    property real value: 0
    property color trackColor: Theme.track
    property color fillColor: Theme.accent
    readonly property alias track: track
    readonly property alias knob: knob
    readonly property real travel: Math.max(1, width - knob.width)

    kind: Box.SliderKind
    cursorShape: Qt.PointingHandCursor
    implicitWidth: 160
    implicitHeight: 24
    opacity: enabled ? 1 : 0.45

    onValueChanged: valueEdited()

    Box {
        id: track
        objectName: "Track"
        anchors.fill: parent

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 2 * Math.max(1, Math.round(parent.height / 10))
            radius: height / 2
            color: slider.trackColor

            Rectangle {
                width: knob.x + knob.width / 2
                height: parent.height
                radius: parent.radius
                color: slider.fillColor
            }
        }
    }

    Box {
        id: knob
        objectName: "Knob"
        anchors.verticalCenter: parent.verticalCenter
        x: Math.round(slider.value * slider.travel)
        width: height
        height: 2 * Math.round(slider.height * 0.38)
        radius: width / 2
        color: grip.pressed ? Qt.darker(Theme.accent, 1.2) : slider.hovered ? Qt.lighter(Theme.accent, 1.25) : Theme.accent
    }

    MouseArea {
        id: grip

        // Where the knob is held, so that taking hold of it does not move it.
        property real held: 0

        function follow(pointerX: real) {
            slider.value = Math.max(0, Math.min(1, (pointerX - held) / slider.travel))
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            // A thin knob is hard to hit, above all with a finger.
            const reach = Math.max(knob.width, knob.height) / 2
            if (Math.abs(mouse.x - knob.x - knob.width / 2) <= reach) {
                held = mouse.x - slider.value * slider.travel
            } else if (track.pickable) {
                held = knob.width / 2
                follow(mouse.x)
            } else {
                mouse.accepted = false
            }
        }
        onPositionChanged: mouse => follow(mouse.x)
    }
}
