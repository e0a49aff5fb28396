import QtQuick
import Ozira

// The desktop's chat screen: the conversation on the left, the heroine's instruments on the right.
Box {
    id: screen

    // The drawing is made for a window of 960 x 960; this is one of its pixels.
    readonly property real unit: Math.min(width, height) / 960
    readonly property int edge: Math.round(22 * unit)
    readonly property int gap: Math.round(16 * unit)

    Row {
        id: topBar
        x: screen.edge
        y: screen.edge
        height: Math.round(42 * screen.unit)
        spacing: screen.gap

        TopButton { objectName: "OperationBtn"; text: "操作 Menu" }
        TopButton { objectName: "SettingsBtn"; text: "设置 Settings" }
        TopButton { objectName: "SOSBtn"; text: "SOS"; enabled: false }
        TopButton { objectName: "FCSBtn"; text: "FCS"; enabled: false }
    }

    Conversation {
        unit: screen.unit
        gap: screen.gap
        anchors { left: parent.left; right: right.left; top: topBar.bottom; bottom: parent.bottom }
        anchors { leftMargin: screen.edge; rightMargin: screen.gap; topMargin: screen.gap; bottomMargin: screen.edge }
    }

    // The game makes this half as wide as it is high; all that is on the right takes its width from here.
    Box {
        id: right
        objectName: "Right"
        anchors { right: parent.right; top: parent.top; margins: screen.edge }
        width: height / 2
        height: 2 * Math.round(290 * screen.unit)

        Box {
            objectName: "WarningImage"
            anchors.right: parent.right
            width: height * 3.33
            height: topBar.height
        }

        HeartCard {
            id: heart
            unit: screen.unit
            y: topBar.height + screen.gap
            width: parent.width
            height: Math.round(230 * screen.unit)
        }

        SuppliesCard {
            unit: screen.unit
            y: heart.y + heart.height + screen.gap
            width: parent.width
            height: devices.y - screen.gap - right.y - y
        }
    }

    DevicesCard {
        id: devices
        objectName: "Down"
        unit: screen.unit
        anchors { left: right.left; right: right.right; bottom: parent.bottom; bottomMargin: screen.edge }
        height: Math.round(310 * screen.unit)
    }

    SettingPanel {}
    OperationPanel {}
    RestartPanel {}

    Box {
        objectName: "ImageMask"
        anchors.fill: parent
        visible: false
        color: "#EB101113"
        cursorShape: Qt.PointingHandCursor

        Box {
            objectName: "MagnifiedImage"
            anchors.centerIn: parent
            pictureFit: Box.Contain
            radius: 14 * screen.unit
        }
    }

    Intro {}
}
