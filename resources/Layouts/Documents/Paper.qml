import QtQuick
import Ozira

// A scanned sheet with a heading. The game sets `fontSize`, and every size follows from it.
// No string table reaches a document, so each text is given in both languages.
ScrollView {
    id: paper

    default property alias entries: lines.data
    property string title
    property string titleInEnglish
    property color sheetColor

    fontSize: 14
    padding: fontSize

    content: Rectangle {
        width: parent ? parent.width : 0
        height: lines.height + 2 * lines.y
        radius: paper.fontSize * 0.4
        color: paper.sheetColor

        Column {
            id: lines
            x: paper.fontSize * 1.2
            y: paper.fontSize * 1.2
            width: parent.width - 2 * x

            Label {
                width: lines.width
                text: paper.title
                fontSize: paper.fontSize * 1.35
                bold: true
                textColor: "#2E2A26"
            }
            Label {
                width: lines.width
                height: implicitHeight + paper.fontSize * 0.7
                verticalAlignment: Text.AlignTop
                text: paper.titleInEnglish
                fontSize: paper.fontSize * 0.9
                textColor: "#6A6155"
            }
        }
    }
}
