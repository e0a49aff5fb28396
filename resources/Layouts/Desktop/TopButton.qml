import QtQuick
import Ozira

// A button of the top bar. One that is out of service is a mere outline.
Button {
    width: height * 3.33
    height: parent.height
    radius: height * 0.2
    color: enabled ? Theme.panel : "transparent"
    borderWidth: enabled ? 0 : height / 24
    borderColor: Theme.outline
    opacity: 1
    textColor: enabled ? Theme.text : Theme.dimText
    fontSize: height * 0.4
    wraps: false
}
