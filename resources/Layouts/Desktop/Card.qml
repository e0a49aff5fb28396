import QtQuick
import Ozira

// One of the rounded plates that the screen is made of.
Box {
    required property real unit
    readonly property int padding: Math.round(20 * unit)

    color: Theme.panel
    radius: 18 * unit
}
