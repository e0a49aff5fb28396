import QtQuick
import Ozira

// A ruled line of a Paper: a time or number in the margin, then the text in both languages.
Item {
    id: entry

    required property real fontSize
    property string margin
    property string text
    property string inEnglish
    property color ink: "#2E2A26"

    width: parent ? parent.width : 0
    height: texts.height + 2 * texts.y

    Rectangle {
        width: parent.width
        height: 1
        color: "#33503C1E"
    }
    Label {
        y: texts.y
        text: entry.margin
        fontSize: entry.fontSize
        bold: true
        textColor: "#8C3B32"
    }
    Column {
        id: texts
        x: entry.fontSize * 3.6
        y: Math.round(entry.fontSize * 0.5)
        width: parent.width - x

        Label {
            width: texts.width
            text: entry.text
            fontSize: entry.fontSize
            textColor: entry.ink
        }
        Label {
            width: texts.width
            text: entry.inEnglish
            fontSize: entry.fontSize * 0.9
            textColor: entry.ink
            opacity: 0.78
        }
    }
}
