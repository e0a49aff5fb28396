pragma ComponentBehavior: Bound
import QtQuick
import Ozira.Native

// A chat history. The list runs from the bottom up with the newest row first, so that its end is known exactly
// although the heights of the rows out of view are not.
ScrollArea {
    id: area

    readonly property alias feed: feed
    // Room before the oldest row and after the newest, which scrolls with the rows: the rows run to the list's edges,
    // and yet begin and end clear of them. A layout may put something into the room at the end.
    property real startRoom: 0
    property real endRoom: 0
    readonly property Item endItem: list.headerItem
    // Of a file of its own: the list does not make its header from a component of this file, which is bound to it.
    readonly property Component room: Qt.createComponent("ListRoom.qml", Component.PreferSynchronous, area)
    // The view is at the newest row, and stays there.
    property bool following: true

    function reveal(index: int): var {
        list.positionViewAtIndex(list.count - 1 - index, ListView.Contain)
        following = list.atYEnd
        return list.itemAtIndex(list.count - 1 - index)
    }

    kind: Box.MessageListKind
    view: list

    onScrollTo: wanted => {
        list.cancelFlick()
        // Asked first: moving brings other rows into view, and the height of the whole is then guessed anew.
        const toEnd = wanted >= highValue
        if (wanted > 0 && !toEnd)
            list.contentY = Math.round(list.originY + wanted)
        following = toEnd || (wanted > 0 && list.atYEnd)
        if (following)
            list.positionViewAtBeginning()
        else if (wanted <= 0 || list.atYBeginning)
            list.positionViewAtEnd()
    }
    onFollowingChanged: feed.schedule()

    Binding { target: list.headerItem; property: "height"; value: area.endRoom }
    Binding { target: list.footerItem; property: "height"; value: area.startRoom }

    RowFeed {
        id: feed
        onPublished: {
            list.forceLayout()
            if (area.following && !list.moving)
                list.positionViewAtBeginning()
        }
    }

    ListView {
        id: list
        anchors.fill: parent
        anchors.margins: area.padding
        anchors.topMargin: area.verticalPadding
        anchors.bottomMargin: area.verticalPadding
        clip: true
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds
        verticalLayoutDirection: ListView.BottomToTop
        interactive: area.highValue >= 1
        keyNavigationEnabled: false
        currentIndex: -1
        cacheBuffer: 0
        spacing: area.spacing
        model: feed.model
        // From the bottom up, the header comes first.
        header: area.room
        footer: area.room
        delegate: RowSlot {
            required property int ordinal
            source: area.feed
            place: ordinal
            width: ListView.view ? ListView.view.width : 0
        }

        onContentYChanged: if (moving) area.following = atYEnd
        onAtYEndChanged: if (moving) area.following = atYEnd
        onHeightChanged: feed.schedule()
        onContentHeightChanged: feed.schedule()
    }
}
