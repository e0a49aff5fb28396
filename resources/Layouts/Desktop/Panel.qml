import QtQuick
import Ozira

// A window in the middle of the dimmed screen. The game sets its size, which is 18 by 12 of `em`.
Box {
    id: panel

    default property alias content: window.data
    property alias windowName: window.objectName
    readonly property real em: window.height / 12

    anchors.fill: parent
    visible: false
    color: Theme.scrim

    Box {
        id: window
        anchors.centerIn: parent
        width: 2 * Math.round(Math.min(maxWidth, 4000) / 2)
        height: 2 * Math.round(Math.min(maxHeight, 4000) / 2)
        scale: Math.min(1, 0.96 * panel.width / width, 0.96 * panel.height / height)
        color: Theme.panel
        borderWidth: 1
        borderColor: Theme.outline
    }
}
