import QtQuick
import Ozira

// The chat history, what the heroine is doing, and the player's replies.
Item {
    id: conversation

    required property real unit
    required property int gap

    Card {
        id: chat
        unit: conversation.unit
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: replies.top }
        anchors.bottomMargin: conversation.gap

        // The bubbles run to the card's edges; what she is doing shows after the newest one.
        MessageList {
            id: history

            readonly property int inset: Math.round(12 * conversation.unit)

            objectName: "MessageWindow"
            anchors.fill: parent
            padding: chat.padding
            verticalPadding: 0
            spacing: inset
            scroller.y: inset
            scroller.height: height - 2 * inset
            startRoom: inset
            // It keeps its room, so that the bubbles do not jump whenever she starts or stops typing.
            endRoom: inset + activity.height + conversation.gap
        }

        Item {
            parent: history.endItem
            anchors.fill: parent ? parent : undefined

            Row {
                id: activity
                y: history.inset
                height: 2 * Math.round(20 * conversation.unit)
                spacing: height / 4

                Rectangle {
                    visible: points.visible
                    width: activity.height * 2
                    height: activity.height
                    radius: height / 2
                    color: Theme.bubble
                }

                Box {
                    id: timer
                    objectName: "Timer"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.round(activity.height * 0.7)
                    height: width
                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: timer.visible
                    text: "对方正忙 She is busy"
                    fontSize: 15 * conversation.unit
                    textColor: Theme.dimText
                }
            }

            Box {
                id: points
                objectName: "Points"
                x: activity.x + activity.height - width / 2
                anchors.verticalCenter: activity.verticalCenter
                width: height * 3
                height: 2 * Math.round(activity.height * 0.2)
            }
        }
    }

    Card {
        id: replies
        unit: conversation.unit
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        // It grows with the replies rather than hiding one, up to half of the column.
        height: Math.round(Math.max(168 * unit, Math.min(choices.implicitHeight, conversation.height / 2)))

        Label {
            anchors.centerIn: parent
            visible: choices.contentHeight === 0
            text: "等待来讯 Listening…"
            fontSize: 16 * conversation.unit
            textColor: Theme.dimText
        }

        ScrollView {
            id: choices
            objectName: "PlayerChoiceWindow"
            anchors.fill: parent
            padding: replies.padding
            spacing: Math.round(12 * conversation.unit)
        }
    }
}
