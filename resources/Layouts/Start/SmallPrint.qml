import QtQuick
import Ozira

// A centred line at the foot of the start screen.
Label {
    width: parent ? parent.width : 0
    horizontalAlignment: Text.AlignHCenter
    textColor: "#B9C7E6"
}
