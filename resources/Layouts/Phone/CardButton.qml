import QtQuick
import Ozira

// A button as wide as the column of a card.
Button {
    required property real k

    width: parent ? parent.width : 0
    height: Math.round(76 * k)
    color: Theme.track
}
