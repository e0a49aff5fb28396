import Ozira

Bubble {
    label.objectName: "OziraMessageLabel"
    label.color: label.hasPicture ? "transparent" : Theme.bubble
}
