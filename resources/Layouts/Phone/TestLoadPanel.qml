import QtQuick

// Shortcuts into the story, for testers.
Scrim {
    id: panel

    required property real k

    objectName: "TestLoadPanel"

    Card {
        objectName: "TestLoadWindow"
        width: Math.round(480 * panel.k)
        height: shortcuts.height + Math.round(72 * panel.k)
        radius: 10 * panel.k

        Column {
            id: shortcuts
            anchors.centerIn: parent
            width: parent.width - Math.round(72 * panel.k)
            spacing: Math.round(14 * panel.k)

            CardButton { objectName: "Load30Btn"; k: panel.k; text: "进度 Progress 30%" }
            CardButton { objectName: "Load60Btn"; k: panel.k; text: "进度 Progress 60%" }
            CardButton { objectName: "LoadEnd1Btn"; k: panel.k; text: "结局一 Ending 1" }
            CardButton { objectName: "LoadEnd2Btn"; k: panel.k; text: "结局二 Ending 2" }
            CardButton { objectName: "LoadEnd3Btn"; k: panel.k; text: "结局三 Ending 3" }
            CardButton { objectName: "LoadEnd4Btn"; k: panel.k; text: "结局四 Ending 4" }
            CardButton { objectName: "LoadEnd5Btn"; k: panel.k; text: "结局五 Ending 5" }
        }
    }
}
