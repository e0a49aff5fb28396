import QtQuick
import Ozira
import "."

// The search field and the list of chats.
Box {
    id: bar

    property alias columns: grid.columns
    property alias wheelScrolls: list.wheelScrolls

    objectName: "CharacterBar"
    color: "#2C2C2C"
    implicitHeight: list.y + Math.max(list.contentHeight, Metrics.px(58))

    TextField {
        id: search
        objectName: "SearchTextField"
        x: Metrics.px(10)
        y: Metrics.px(10)
        width: parent.width - 2 * x
        height: Metrics.px(30)
        radius: Metrics.px(8)
        horizontalPadding: Metrics.px(10)
        placeholder: "搜索 Search"
        maximumLength: 80
        input.borderWidth: hasFocus ? 1 : 0
        input.borderColor: Theme.accent
    }

    ScrollView {
        id: list
        objectName: "CharacterBtnWindow"
        y: search.visible ? search.height + 2 * search.y : 0
        width: parent.width
        height: parent.height - y
        container: grid
        scroller.concealed: true

        Grid {
            id: grid
            width: parent.width
        }
    }
}
