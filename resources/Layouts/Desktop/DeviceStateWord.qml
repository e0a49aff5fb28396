import QtQuick
import Ozira

// "ON" or "OFF" beside a device's switch. The game tints the word that holds white, and the other one grey.
Label {
    anchors.verticalCenter: parent.verticalCenter
    textColor: tint.r > 0.75 ? Theme.text : Theme.dimText
    bold: tint.r > 0.75
    wraps: false
}
