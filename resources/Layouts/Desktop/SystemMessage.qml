import QtQuick
import Ozira

Label {
    objectName: "SystemMessageLabel"
    horizontalAlignment: Text.AlignHCenter
    verticalPadding: fontSize * 0.3
    textColor: Theme.dimText
}
