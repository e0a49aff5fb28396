import Ozira

Bubble {
    label.objectName: "SystemMessageLabel"
    label.x: Math.round((width - label.width) / 2)
    label.textColor: Theme.dimText
}
