import QtQuick

// A line of the settings panel: one setting to a line.
Item {
    // Where the second column starts.
    readonly property int tab: Math.round(width * 0.41)

    width: parent.width
    height: Math.floor(parent.height / 7)
}
