import QtQuick
import Ozira

// The window in the middle of a scrim.
Box {
    anchors.centerIn: parent
    color: Theme.panel
    borderWidth: 1
    borderColor: Theme.track
}
