import QtQuick
import Ozira

// The text field with its button, and under it either the reply options or the device switches.
Box {
    id: down

    required property real k
    readonly property real edge: Math.round(20 * k)

    color: Theme.panel

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.outline
    }

    Box {
        id: tab
        objectName: "Tab"
        width: parent.width

        TextField {
            id: field
            objectName: "TabMessage"
            anchors.left: parent.left
            anchors.leftMargin: down.edge
            anchors.right: buttons.left
            // The send button's words take more room than the plus button.
            anchors.rightMargin: Math.round(14 * down.k) + (send.visible ? send.width - buttons.width : 0)
            anchors.verticalCenter: parent.verticalCenter
            height: 2 * Math.round(parent.height / 3)
            fontSize: 30 * down.k
            input.color: "white"
            readOnly: true
            focusable: false
            maximumLength: 200
            placeholder: readOnly || hasFocus ? "" : "点此输入 Tap to type"
            placeholderColor: "#8A9099"
        }

        // A blank field alone would not tell that there are options under the edge of the screen.
        Label {
            anchors.verticalCenter: field.verticalCenter
            x: field.x + field.horizontalPadding + 8 * down.k
            visible: field.value === " " && options.contentHeight > 0
            pickable: false
            fontSize: field.fontSize
            textColor: field.placeholderColor
            text: "选择回复 Tap to reply"
        }

        Box {
            objectName: "InputFlashCursor"
            anchors.verticalCenter: field.verticalCenter
            x: field.x + field.horizontalPadding - width
            width: 2
            height: Math.round(field.fontSize * 1.2)
            visible: false
            concealed: field.hasFocus  // the field then has a cursor of its own
            pickable: false
            color: Theme.accent
        }

        Box {
            id: buttons
            objectName: "TabBtnParent"
            anchors.right: parent.right
            anchors.rightMargin: down.edge
            height: parent.height

            Button {
                objectName: "PlusToggleBtn"
                anchors.centerIn: parent
                width: Math.round(parent.width)
                height: width
                radius: width / 2
                veilColor: "transparent"
                picture: "Images/Phone/Plus"
            }
            Button {
                id: send
                objectName: "TabSendBtn"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(Math.round(parent.width), implicitWidth)
                height: field.height
                visible: false
                horizontalPadding: Math.round(14 * down.k)
                color: Theme.accent
                textColor: Theme.accentText
                wraps: false
                text: "发送 Send"
            }
        }
    }

    Box {
        objectName: "Choice"
        anchors.top: tab.bottom
        width: parent.width

        Label {
            anchors.centerIn: parent
            visible: options.contentHeight === 0
            horizontalAlignment: Text.AlignHCenter
            fontSize: 24 * down.k
            textColor: Theme.frame
            text: field.readOnly ? "暂时没有可以发送的回复\nNothing to answer now" : "在上方输入，然后发送\nType above, then send"
        }
        ScrollView {
            id: options
            objectName: "PlayerChoiceWindow"
            anchors.fill: parent
            padding: down.edge
            verticalPadding: Math.round(12 * down.k)
            spacing: Math.round(14 * down.k)
        }
    }

    Box {
        objectName: "Buttons"
        anchors.top: tab.bottom
        width: parent.width
        visible: false

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.round(16 * down.k)
            spacing: Math.round(12 * down.k)

            DeviceSwitch { k: down.k; key: "HRM" }
            DeviceSwitch { k: down.k; key: "EOG" }
            DeviceSwitch { k: down.k; key: "EH" }
            DeviceSwitch { k: down.k; key: "RADIO" }
        }

        RadioDial {
            objectName: "RadioBar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.round(198 * down.k)
            width: parent.width - 2 * down.edge
            height: Math.round(148 * down.k)
            k: down.k
        }
    }
}
