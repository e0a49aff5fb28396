import QtQuick
import Ozira

// The one thing to do on a panel of the start screen.
Button {
    required property real k

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: Math.round(300 * k)
    height: Math.round(76 * k)
    color: Theme.accent
    textColor: Theme.accentText
}
