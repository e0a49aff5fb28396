import QtQuick
import Ozira

// A volume, at the right of its line.
Slider {
    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
    width: Math.round(parent.width * 0.59)
    height: 2 * Math.round(parent.height * 0.36)
    value: 0.5
}
