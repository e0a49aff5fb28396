import QtQuick
import Ozira

// The heart rate and its cardiogram.
Card {
    id: card

    Caption {
        unit: card.unit
        x: card.padding
        y: Math.round(14 * card.unit)
        text: "心率 HEART RATE"
    }

    // The number's line reaches down into the cardiogram's place. Cut off above it, its glyphs are not drawn again
    // with each frame of the cardiogram.
    Item {
        width: card.width
        height: cardiogram.y
        clip: true

        Label {
            id: number
            objectName: "HRNum"
            x: card.padding - 4 * card.unit
            y: Math.round(-3 * card.unit)
            width: card.width - 2 * x
            height: 186 * card.unit
            wraps: false
            shrinks: true
        }
    }

    Label {
        anchors.centerIn: parent
        visible: !number.visible
        text: "监测已关闭\nMonitor off"
        horizontalAlignment: Text.AlignHCenter
        fontSize: 16 * card.unit
        textColor: Theme.dimText
    }

    Item {
        id: cardiogram
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: card.padding }
        anchors.bottomMargin: Math.round(10 * card.unit)
        height: Math.round(width / 4)

        // Opaque, so that a frame is one copy of its pixels, and what lies under it is not painted again.
        Box { objectName: "Cardiogram"; anchors.fill: parent; color: card.color }
        Box { objectName: "CardiogramZero"; anchors.fill: parent }
    }
}
