import QtQuick
import Ozira

// What a line of the settings sets.
Label {
    anchors.verticalCenter: parent.verticalCenter
    textColor: Theme.dimText
    wraps: false
}
