import QtQuick
import Ozira
import "."

// One reply option.
Button {
    objectName: "PlayerChoice"
    width: parent ? parent.width : 0
    height: Math.max(Metrics.px(36), implicitHeight)
    horizontalPadding: Metrics.px(14)
    verticalPadding: Metrics.px(7)
    color: Theme.bubble
    borderWidth: hovered ? 1 : 0
    borderColor: Theme.accent
}
