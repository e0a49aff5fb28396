import QtQuick
import Ozira.Native

// The vertical bar of a scroll area. It is there only while there is something to scroll.
Box {
    id: scroller

    required property real value
    required property real highValue
    required property real pageHeight
    readonly property alias knob: knob
    readonly property real travel: Math.max(1, height - knob.height)

    signal moved(real value)

    kind: Box.ScrollerKind
    visible: highValue >= 1

    Box {
        id: knob
        objectName: "Knob"
        anchors.horizontalCenter: parent.horizontalCenter
        y: scroller.highValue > 0 ? Math.round(scroller.travel * scroller.value / scroller.highValue) : 0
        width: 2 * Math.max(2, Math.round(scroller.width / 5))
        height: Math.round(Math.min(scroller.height, Math.max(3 * scroller.width,
            scroller.height * scroller.pageHeight / Math.max(1, scroller.pageHeight + scroller.highValue))))
        radius: width / 2
        color: grip.pressed ? Theme.dimText : scroller.hovered ? Theme.frame : Theme.track
    }

    MouseArea {
        id: grip

        property real held: 0

        function follow(pointerY: real) {
            scroller.moved(scroller.highValue * (pointerY - held) / scroller.travel)
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            const onKnob = mouse.y >= knob.y && mouse.y <= knob.y + knob.height
            held = onKnob ? mouse.y - knob.y : knob.height / 2
            if (!onKnob)
                follow(mouse.y)
        }
        onPositionChanged: mouse => follow(mouse.y)
    }
}
