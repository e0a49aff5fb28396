import QtQuick
import Ozira

// A reply option.
Button {
    objectName: "PlayerChoice"
    width: parent ? parent.width : 0
    horizontalPadding: fontSize * 0.8
    verticalPadding: fontSize * 0.55
    color: Theme.bubble
}
