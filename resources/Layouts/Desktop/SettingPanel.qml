import QtQuick
import Ozira

Panel {
    id: panel

    // One setting to a line.
    component Line: Item {
        // Where the second column starts.
        readonly property int tab: Math.round(width * 0.41)

        width: parent.width
        height: Math.floor(parent.height / 7)
    }

    component Choice: Toggle {
        anchors.verticalCenter: parent.verticalCenter
        exclusive: true
    }

    component Name: Label {
        anchors.verticalCenter: parent.verticalCenter
        textColor: Theme.dimText
        wraps: false
    }

    component Volume: Slider {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Math.round(parent.width * 0.59)
        height: 2 * Math.round(parent.height * 0.36)
        value: 0.5
    }

    objectName: "SettingPanel"
    windowName: "SettingWindow"

    Column {
        anchors { fill: parent; margins: Math.round(panel.em) }
        anchors { topMargin: Math.round(panel.em * 0.6); bottomMargin: Math.round(panel.em * 0.5) }

        Line {
            id: line
            Choice { objectName: "ChineseToggle"; text: "中文"; value: true }
            Choice { objectName: "EnglishToggle"; text: "English"; x: line.tab }
        }
        Line {
            Choice { objectName: "DarkToggle"; text: "深色 Dark" }
            Choice { objectName: "LightToggle"; text: "浅色 Light"; x: line.tab }
        }
        Line {
            Name { objectName: "FontSizeTitle"; text: "字号 Text" }
            Choice { objectName: "SmallFontToggle"; text: "小S"; x: line.tab }
            Choice { objectName: "MiddleFontToggle"; text: "中M"; x: Math.round(line.width * 0.61) }
            Choice { objectName: "LargeFontToggle"; text: "大L"; x: Math.round(line.width * 0.825) }
        }
        Line {
            Name { objectName: "BGMLabel"; text: "音乐 Music" }
            Volume { objectName: "BGMSlider" }
        }
        Line {
            Name { objectName: "RadioLabel"; text: "电台 Radio" }
            Volume { objectName: "RadioSlider" }
        }
        Line {
            Name { objectName: "SoundLabel"; text: "音效 Sounds" }
            Volume { objectName: "SoundSlider" }
        }
        Line {
            Choice { objectName: "IsPlayInBackToggle"; text: "后台播放 Play in background"; exclusive: false }
        }
    }
}
