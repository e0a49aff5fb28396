import QtQuick
import Ozira

TextField {
    objectName: "PlayerInputField"
    width: parent.width
    height: Math.round(fontSize * 2.5)
    radius: height / 2.3
    horizontalPadding: Math.round(fontSize * 0.9)
    placeholder: "输入后回车 Type, then Enter"
    maximumLength: 200  // she takes time to read and repeat every character
    takesFocus: true
    input.borderWidth: fontSize / 11
    input.borderColor: hasFocus ? Theme.accent : hovered ? Theme.frame : Theme.track
}
