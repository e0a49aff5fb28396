import QtQuick
import Ozira.Native

// What the scroll view and the message list share: the padding, the bar, and the offset from the top.
Box {
    id: area

    required property Flickable view
    property real spacing: 0
    property real padding: 0
    property real verticalPadding: padding
    // Off where the game turns the wheel into scrolling itself.
    property bool wheelScrolls: true
    readonly property alias scroller: scroller

    readonly property real highValue: Math.max(0, view.contentHeight - view.height)
    readonly property real offset: Math.max(0, Math.min(highValue, view.contentY - view.originY))

    // Asks for an offset from the top, which may be out of range.
    signal scrollTo(real wanted)

    Scroller {
        id: scroller
        z: 1
        anchors.right: parent.right
        y: area.verticalPadding
        width: Math.max(10, Math.min(24, area.padding))
        height: area.view.height
        value: area.offset
        highValue: area.highValue
        pageHeight: area.view.height
        onMoved: wanted => area.scrollTo(wanted)
    }
}
