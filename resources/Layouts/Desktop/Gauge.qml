import QtQuick
import Ozira

// An upright bar in its frame, a third of the row wide.
Item {
    id: gauge

    required property real unit
    required property string key
    required property string symbol
    required property string meaning
    required property color fill
    readonly property int inset: Math.max(2, Math.round(5 * unit))

    width: Math.floor(parent.width / 3)
    height: parent.height

    Box {
        id: frame
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: name.top }
        anchors.bottomMargin: Math.round(8 * gauge.unit)
        width: 2 * Math.round(25 * gauge.unit)
        radius: 10 * gauge.unit
        borderWidth: 2 * gauge.unit
        borderColor: Theme.frame

        // The game's full bar is 91.5 % of this, which is to be the inside of the frame.
        Item {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: gauge.inset }
            height: (frame.height - 2 * gauge.inset) / 0.915

            Box {
                objectName: gauge.key + "Bar"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                radius: 6 * gauge.unit
                color: gauge.fill
            }
        }
    }

    Label {
        id: name
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: gauge.meaning + " " + gauge.symbol
        fontSize: 15 * gauge.unit
        wraps: false
    }
}
