import QtQuick
import Ozira.Native

// A column of elements that scrolls.
ScrollArea {
    id: area

    default property alias content: column.data
    readonly property real contentHeight: column.height

    kind: Box.ScrollViewKind
    container: column
    view: flickable
    implicitHeight: contentHeight + 2 * verticalPadding

    onScrollTo: wanted => {
        flickable.cancelFlick()
        flickable.contentY = Math.round(Math.max(0, Math.min(highValue, wanted)))
    }
    // Flickable would glide back over real time.
    onHighValueChanged: if (flickable.contentY > highValue) flickable.contentY = highValue

    Flickable {
        id: flickable
        anchors.fill: parent
        anchors.margins: area.padding
        anchors.topMargin: area.verticalPadding
        anchors.bottomMargin: area.verticalPadding
        clip: true
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        interactive: area.highValue >= 1
        contentHeight: column.height

        Column {
            id: column
            width: flickable.width
            spacing: area.spacing
        }
    }
}
