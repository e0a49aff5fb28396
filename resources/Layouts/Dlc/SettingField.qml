import QtQuick
import Ozira
import "."

// A captioned text of the setting panel, with the button that starts editing it. Hiding the field folds it all away.
Item {
    id: setting

    property alias caption: caption.text
    property alias fieldName: field.objectName
    property alias buttonName: edit.objectName
    property alias maximumLength: field.maximumLength
    property alias bold: field.bold

    width: parent.width
    height: field.visible ? field.y + field.height : 0

    Label {
        id: caption
        visible: field.visible
        fontSize: Metrics.px(11)
        textColor: Theme.dimText
    }

    TextField {
        id: field
        y: caption.height + Metrics.px(3)
        width: setting.width - (edit.visible ? edit.width + Metrics.px(6) : 0)
        height: Math.max(edit.height, resting.implicitHeight)
        radius: edit.radius
        horizontalPadding: Metrics.px(10)
        fontSize: Metrics.px(13)
        textColor: hasFocus ? Theme.text : "transparent"
        focusable: false
        input.borderWidth: hasFocus ? 1 : 0
        input.borderColor: Theme.accent

        // The editor has one line; at rest a long text is shown whole.
        Label {
            id: resting
            width: field.width
            height: field.height
            visible: !field.hasFocus
            text: field.value === "" ? "未填写 Not set" : field.value
            horizontalPadding: field.horizontalPadding
            verticalPadding: Metrics.px(6)
            fontSize: field.fontSize
            bold: field.bold
            textColor: field.value === "" ? Theme.frame : Theme.text
            pickable: false
        }
    }

    SettingButton {
        id: edit
        x: setting.width - width
        y: field.y
        width: height
        picture: "Images/Dlc/Edit"
    }
}
