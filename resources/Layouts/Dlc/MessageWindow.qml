import QtQuick
import Ozira
import "."

// The history of one chat.
MessageList {
    objectName: "MessageWindow"
    anchors.fill: parent
    padding: Metrics.px(14)
    verticalPadding: 0
    spacing: 0
    wheelScrolls: false
    scroller.concealed: true
}
