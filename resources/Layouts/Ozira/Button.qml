import QtQuick
import Ozira.Native

// A label that can be clicked.
Label {
    id: button

    property color veilColor: Theme.veil

    kind: Box.ButtonKind
    cursorShape: Qt.PointingHandCursor
    horizontalAlignment: Text.AlignHCenter
    opacity: enabled ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        visible: button.enabled && (button.hovered || button.pressed)
        radius: button.radius
        color: button.veilColor
        opacity: button.pressed ? 0.2 : 0.09
    }
}
