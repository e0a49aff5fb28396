import QtQuick

Panel {
    id: panel

    objectName: "SettingPanel"
    windowName: "SettingWindow"

    Column {
        anchors { fill: parent; margins: Math.round(panel.em) }
        anchors { topMargin: Math.round(panel.em * 0.6); bottomMargin: Math.round(panel.em * 0.5) }

        SettingLine {
            id: line
            SettingChoice { objectName: "ChineseToggle"; text: "中文"; value: true }
            SettingChoice { objectName: "EnglishToggle"; text: "English"; x: line.tab }
        }
        SettingLine {
            SettingChoice { objectName: "DarkToggle"; text: "深色 Dark" }
            SettingChoice { objectName: "LightToggle"; text: "浅色 Light"; x: line.tab }
        }
        SettingLine {
            SettingName { objectName: "FontSizeTitle"; text: "字号 Text" }
            SettingChoice { objectName: "SmallFontToggle"; text: "小S"; x: line.tab }
            SettingChoice { objectName: "MiddleFontToggle"; text: "中M"; x: Math.round(line.width * 0.61) }
            SettingChoice { objectName: "LargeFontToggle"; text: "大L"; x: Math.round(line.width * 0.825) }
        }
        SettingLine {
            SettingName { objectName: "BGMLabel"; text: "音乐 Music" }
            SettingVolume { objectName: "BGMSlider" }
        }
        SettingLine {
            SettingName { objectName: "RadioLabel"; text: "电台 Radio" }
            SettingVolume { objectName: "RadioSlider" }
        }
        SettingLine {
            SettingName { objectName: "SoundLabel"; text: "音效 Sounds" }
            SettingVolume { objectName: "SoundSlider" }
        }
        SettingLine {
            SettingChoice { objectName: "IsPlayInBackToggle"; text: "后台播放 Play in background"; exclusive: false }
        }
    }
}
