import QtQuick
import Ozira
import "."

// Stands in place of the chat while none is shown.
Box {
    id: notice

    property alias icon: icon.picture
    property alias title: title.text
    property alias detail: detail.text

    anchors.fill: parent
    color: Theme.background

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: Metrics.px(4)

        Box {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            width: Metrics.px(88)
            height: width
        }

        Label {
            id: title
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSize: Metrics.px(14)
        }

        Label {
            id: detail
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSize: Metrics.px(12)
            textColor: Theme.dimText
        }
    }
}
