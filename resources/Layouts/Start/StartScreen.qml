import QtQuick
import Ozira

// The phone's start screen. The game sets most sizes; what is left to the layout is measured in `k`, a 720th of
// the width.
Box {
    id: screen

    readonly property real k: width / 720

    color: "#080C26"

    Box {
        objectName: "MainLoginPanel"
        anchors.fill: parent
        visible: false
        picture: "Images/Phone/StartBackdrop"
        pictureFit: Box.Cover

        Column {
            width: parent.width

            Box { objectName: "Blank"; width: parent.width }

            Item {
                width: parent.width
                height: age.height

                Button {
                    id: age
                    objectName: "AgeBtn"
                    x: Math.round(28 * screen.k)
                    width: Math.round(height * 0.7687)
                    radius: 14 * screen.k
                    color: "#1E6FD0"
                    borderWidth: 1
                    borderColor: "#5C9BE8"

                    Column {
                        anchors.centerIn: parent

                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            fontSize: 38 * screen.k
                            bold: true
                            text: "12+"
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            fontSize: 17 * screen.k
                            text: "适龄提示\nAge rating"
                        }
                    }
                }
                Button {
                    objectName: "ReloginBtn"
                    anchors.right: parent.right
                    anchors.rightMargin: age.x
                    horizontalPadding: 20 * screen.k
                    color: "#33FFFFFF"
                    text: "切换账号\nSwitch account"
                }
            }

            Box {
                objectName: "TitleLogo"
                width: parent.width

                Column {
                    anchors.centerIn: parent

                    // The spacing also follows the last letter, hence the offsets.
                    Label {
                        objectName: "TitleLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.horizontalCenterOffset: letterSpacing / 2
                        letterSpacing: 12 * screen.k
                        text: "遥境来讯"
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.horizontalCenterOffset: letterSpacing / 2
                        fontSize: 30 * screen.k
                        letterSpacing: 20 * screen.k
                        textColor: "#A9B8DE"
                        text: "OZIRA"
                    }
                }
            }
        }

        SignInStatus {
            y: Math.round(parent.height * 0.6)
            width: parent.width
            k: screen.k
        }

        Box {
            objectName: "SloganPanel"
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.round(170 * screen.k)

            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: Math.round(6 * screen.k)

                SmallPrint { objectName: "Caption"; bold: true; text: "健康游戏提示 Play in moderation" }
                SmallPrint {
                    objectName: "SafeContent"
                    text: "故事按真实的时间推进，等她的时候不妨放下手机。\n请合理安排时间，照顾好自己的作息。\nThe story runs in real time: take breaks, and look after yourself."
                }
                SmallPrint { objectName: "InfoContent"; opacity: 0.7; text: "第九信标 出品 · 故事纯属虚构 · Made by Ninth Beacon · A work of fiction" }
            }
        }
    }

    Box {
        objectName: "LogoBlock"
        anchors.fill: parent
        visible: false

        Box {
            anchors.fill: parent
            opacity: 0  // this is what fades

            Column {
                anchors.centerIn: parent
                spacing: Math.round(110 * screen.k)

                Box {
                    objectName: "StudioLogo"
                    anchors.horizontalCenter: parent.horizontalCenter
                    picture: "Images/Brand/StudioLogoWide"
                }
                Box { objectName: "VastraTitle"; picture: "Images/Brand/Title" }
            }
        }
    }

    AgeHintPanel { k: screen.k }
    PermissionPanel { k: screen.k }
}
