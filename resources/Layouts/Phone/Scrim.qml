import QtQuick
import Ozira

// Dims the screen behind a card. It reaches past the edges, so that rounded corners leave nothing undimmed.
Box {
    anchors.fill: parent
    anchors.margins: -Math.ceil(radius)
    visible: false
    color: Theme.scrim
    borderColor: "transparent"
}
