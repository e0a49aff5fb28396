import QtQuick
import Ozira
import "."

// Where the player types an answer; it stands under the options.
TextField {
    id: field

    readonly property InteractWindow view: parent as InteractWindow
    readonly property TextInput busyEditor: Window.activeFocusItem as TextInput

    objectName: "MessageInputField"
    x: Metrics.px(14)
    y: view ? Math.max(x, view.optionsHeight) : 0
    width: view ? view.width - 2 * x : 0
    height: Metrics.px(36)
    radius: Metrics.px(12)
    horizontalPadding: Metrics.px(12)
    placeholder: "输入后按回车 Type, then press Enter"
    maximumLength: 200
    // It does not take the keys away from a search or a note that is being typed.
    takesFocus: !busyEditor || busyEditor.text === ""
    input.color: Theme.panel
    input.borderWidth: 1
    input.borderColor: hasFocus ? Theme.accent : Theme.track

    onViewChanged: if (view) view.input = field
}
