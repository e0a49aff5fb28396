import Ozira

Bubble {
    label.objectName: "PlayerMessageLabel"
    label.x: width - label.width
    label.color: label.hasPicture ? "transparent" : Theme.accent
    label.textColor: Theme.accentText
}
