pragma Singleton
import QtQuick

// The second story's layouts are drawn for the smallest window, and grow with the size of the message text.
QtObject {
    readonly property real smallestFontSize: 40 / 3
    property real messageFontSize: smallestFontSize

    function px(length: real): real {
        return Math.round(length * messageFontSize / smallestFontSize)
    }
}
