import QtQuick
import Ozira
import "."

// A time stamp.
Box {
    height: label.height

    Label {
        id: label
        objectName: "MessageLabel"
        width: parent.width
        verticalPadding: Metrics.px(8)
        horizontalAlignment: Text.AlignHCenter
        textColor: Theme.dimText
    }
}
