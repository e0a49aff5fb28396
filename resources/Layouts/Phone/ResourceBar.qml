import QtQuick
import Ozira

// One resource. Its elements are named after `key`: "O2Label", "O2Frame", "O2Bar".
Item {
    id: row

    required property real k
    required property string key
    required property string caption
    required property color fill

    width: Math.round(308 * k)
    height: Math.round(32 * k)

    Label {
        objectName: row.key + "Label"
        anchors.verticalCenter: parent.verticalCenter
        text: row.caption
    }

    Box {
        objectName: row.key + "Frame"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(246 * row.k)
        height: Math.round(21 * row.k)
        color: Theme.field
        borderWidth: 1
        borderColor: Theme.track

        Box {
            objectName: row.key + "Bar"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            color: row.fill
        }
    }
}
