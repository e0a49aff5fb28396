import QtQuick
import Ozira

// Where the sign-in stands: under way, failed, or done. One of these shows at a time, centred on this item's `y`.
Item {
    id: status

    required property real k

    Label {
        objectName: "LoadingHintLabel"
        anchors.centerIn: parent
        textColor: "#B9C7E6"
        text: "正在连接 Connecting…"
    }

    Box {
        objectName: "LoginBtnParent"
        anchors.centerIn: parent
        visible: false

        Label { anchors.centerIn: parent; fontSize: 35 * status.k; text: "请先登录 Please sign in" }
    }

    Label {
        objectName: "HuaweiLoginRemind"
        anchors.centerIn: parent
        fontSize: 30 * status.k
        text: "请使用商店账号登录\nSign in with your store account"
    }

    Box {
        objectName: "SuccessParent"
        anchors.centerIn: parent
        width: Math.round(384 * status.k)
        height: Math.round(100 * status.k)
        visible: false

        Button {
            objectName: "EnterBtn"
            anchors.fill: parent
            radius: height / 2
            color: Theme.accent
            textColor: Theme.accentText
            text: "进入 Enter"
        }
    }

    Box {
        objectName: "FailParent"
        anchors.centerIn: parent
        width: Math.round(664 * status.k)
        height: failure.height + Math.round(64 * status.k)
        visible: false
        radius: 20 * status.k
        color: "#D90B1230"
        borderWidth: 1
        borderColor: "#3A4C7C"

        Column {
            id: failure
            anchors.centerIn: parent
            width: parent.width - Math.round(40 * status.k)
            spacing: Math.round(24 * status.k)

            Label {
                objectName: "TapSDKHintLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
            }
            AccentButton { objectName: "TapSDKQuitBtn"; k: status.k; text: "退出 Quit" }
            AccentButton { objectName: "TapSDKReLoginBtn"; k: status.k; visible: false; text: "重试 Retry" }
        }
    }
}
