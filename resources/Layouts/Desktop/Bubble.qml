import QtQuick
import Ozira

// A message's text or picture.
Label {
    property color fill

    maxWidth: Math.round(parent.width * (hasPicture ? 1 : 0.84))
    horizontalPadding: fontSize * 0.8
    verticalPadding: fontSize * 0.42
    color: hasPicture ? "transparent" : fill
    pictureFit: Box.Cover
    cursorShape: hasPicture ? Qt.PointingHandCursor : Qt.ArrowCursor
}
