import QtQuick
import Ozira
import "."

// The second story's window: the list of chats beside the shown chat or, on an upright screen, above it.
Box {
    id: window

    readonly property bool upright: height > 1.4 * width

    color: Theme.background
    fontSize: Metrics.smallestFontSize
    onFontSizeChanged: Metrics.messageFontSize = fontSize
    Component.onCompleted: Metrics.messageFontSize = fontSize

    CharacterBar {
        id: characters
        width: window.upright ? window.width : Math.min(Metrics.px(210), Math.round(window.width * 0.4))
        height: window.upright ? Math.min(implicitHeight, Metrics.px(260)) : window.height
        columns: window.upright ? 2 : 1
        // While a chat is shown, the game turns the wheel into scrolling itself.
        wheelScrolls: noChat.visible || nearMatch.visible
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: window.upright ? 0 : characters.width
        anchors.topMargin: window.upright ? characters.height : 0

        Box {
            objectName: "MessageBar"
            width: parent.width
            height: parent.height - (interaction.visible ? interaction.height : 0)
        }

        Box {
            id: interaction

            // What the shown chat's options and input take.
            readonly property real needed: {
                let tallest = 0
                for (let i = 0; i < visibleChildren.length; ++i)
                    tallest = Math.max(tallest, visibleChildren[i].implicitHeight)
                return tallest
            }

            objectName: "PlayerInteractBar"
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.min(Math.max(Metrics.px(64), needed), Math.round(parent.height * 0.42))

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.outline
            }
        }

        Notice {
            id: noChat
            objectName: "RightMask"
            icon: "Images/Dlc/Chats"
            title: "选择一个对话"
            detail: "Pick a chat to read it"
        }

        Notice {
            id: nearMatch
            objectName: "FuzzySearchDetail"
            visible: false
            icon: "Images/Dlc/NearMatch"
            title: "很接近了，请输入完整的名称"
            detail: "Close. Search for the whole name."
        }
    }

    SettingPanel {
        anchors.fill: parent
        upright: window.upright
    }

    Box {
        objectName: "ImageMask"
        anchors.fill: parent
        visible: false
        color: Theme.scrim

        Box {
            objectName: "MagnifiedImage"
            anchors.fill: parent
            anchors.margins: Metrics.px(24)
            pictureFit: Box.Contain
        }
    }

    Intro {
        anchors.fill: parent
    }
}
