import QtQuick
import Ozira

// Why the game is rated as it is. A tap on the panel or on one of its direct children closes it.
Box {
    id: panel

    required property real k

    objectName: "AgeHintPanel"
    anchors.fill: parent
    visible: false
    color: Theme.scrim

    Box {
        id: card
        anchors.centerIn: parent
        width: Math.round(600 * panel.k)
        height: hint.y + hint.height + Math.round(40 * panel.k)
        color: "#16224C"
        borderWidth: 1
        borderColor: "#3A4C7C"

        Label {
            x: hint.x
            y: Math.round(32 * panel.k)
            fontSize: 31 * panel.k
            bold: true
            text: "适龄提示 Age rating · 12+"
        }
        Label {
            id: hint
            objectName: "AgeHintLabel"
            x: Math.round(40 * panel.k)
            y: Math.round(96 * panel.k)
            width: parent.width - 2 * x
            text: "这是一款以聊天形式展开的科幻故事游戏，适合 12 周岁及以上的玩家。未成年人请在家长的陪伴下游玩。\n\n"
                  + "故事涉及孤独、险境与生死抉择，没有暴力画面。\n\n"
                  + "游戏中没有付费内容，也不能与其他玩家交流。\n\n"
                  + "For ages 12 and up. The story deals with loneliness, danger and death. It shows no violence, "
                  + "sells nothing, and has no contact with other players."
        }
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: card.bottom
        verticalPadding: 28 * panel.k
        fontSize: 24 * panel.k
        textColor: "#B9C7E6"
        text: "点击空白处关闭 Tap outside to close"
    }
}
