import QtQuick
import Ozira
import "."

// What the player can answer in one chat: the options, and under them the input field when the game adds one.
Box {
    id: view

    readonly property real inputHeight: children.length > 1 ? children[1].height + options.padding : 0

    objectName: "PlayerInteractWindow"
    anchors.fill: parent
    implicitHeight: options.implicitHeight + inputHeight

    ScrollView {
        id: options
        objectName: "PlayerChoiceWindow"
        width: parent.width
        height: contentHeight > 0 ? parent.height - view.inputHeight : 0
        padding: Metrics.px(14)
        spacing: Metrics.px(8)
        wheelScrolls: false
        scroller.concealed: true
    }
}
