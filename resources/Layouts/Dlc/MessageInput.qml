import QtQuick
import Ozira
import "."

// Where the player types an answer; it stands under the options.
TextField {
    objectName: "MessageInputField"
    x: Metrics.px(14)
    y: parent ? Math.max(x, parent.children[0].height) : 0
    width: parent ? parent.width - 2 * x : 0
    height: Metrics.px(38)
    radius: Metrics.px(12)
    horizontalPadding: Metrics.px(12)
    placeholder: "输入后按回车 Type, then press Enter"
    maximumLength: 200
    takesFocus: true
    input.color: Theme.panel
    input.borderWidth: 1
    input.borderColor: hasFocus ? Theme.accent : Theme.track
}
