import QtQuick
import Ozira

// One of the choices of a setting, of which one is chosen.
Toggle {
    anchors.verticalCenter: parent.verticalCenter
    exclusive: true
}
