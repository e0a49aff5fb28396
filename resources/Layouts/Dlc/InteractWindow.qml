import QtQuick
import Ozira
import "."

// What the player can answer in one chat: the options, and under them the input field when the game adds one.
Box {
    id: view

    // The field puts itself here.
    property Item input
    readonly property real optionsHeight: options.height
    readonly property real inputHeight: input && input.parent === view ? input.height + options.padding : 0

    objectName: "PlayerInteractWindow"
    anchors.fill: parent
    implicitHeight: (options.contentHeight > 0 ? options.implicitHeight : options.padding) + inputHeight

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

    Label {
        anchors.fill: parent
        visible: options.contentHeight === 0 && view.inputHeight === 0
        horizontalAlignment: Text.AlignHCenter
        text: "现在无需回复 Nothing to answer now"
        fontSize: Metrics.px(12)
        textColor: Theme.frame
        pickable: false
    }
}
