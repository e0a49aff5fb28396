import QtQuick
import Ozira

// One row of the chat. It brings its own gap, so that the list can run from edge to edge.
Box {
    id: row

    readonly property alias label: label
    readonly property real gap: Math.round(label.fontSize / 2)

    height: label.height + gap

    Label {
        id: label
        maxWidth: Math.round(row.width * 0.82)
        horizontalPadding: fontSize * 0.8
        verticalPadding: fontSize * 0.48
    }
}
