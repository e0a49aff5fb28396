import QtQuick
import Ozira

// One volume. Its elements are named after `key`: "BGMLabel", "BGMSlider".
Item {
    id: row

    required property real k
    required property string key
    required property string caption

    width: parent ? parent.width : 0
    height: Math.round(68 * k)

    Label {
        objectName: row.key + "Label"
        anchors.verticalCenter: parent.verticalCenter
        text: row.caption
    }
    Slider {
        objectName: row.key + "Slider"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - Math.round(212 * row.k)
        height: Math.round(44 * row.k)
    }
}
