import QtQuick
import Ozira

// A reply on offer: an outline that fills under the pointer.
Button {
    objectName: "PlayerChoiceBtn"
    width: parent.width
    horizontalPadding: fontSize * 0.8
    verticalPadding: fontSize * 0.5
    color: pressed ? Qt.darker(Theme.accent, 1.25) : hovered ? Theme.accent : "transparent"
    veilColor: "transparent"
    borderWidth: hovered ? 0 : fontSize / 11
    borderColor: Theme.accent
    textColor: hovered ? Theme.accentText : Theme.text
}
