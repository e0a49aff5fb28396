pragma ComponentBehavior: Bound
import QtQuick
import Ozira.Native

// A chat history. The list runs from the bottom up with the newest row first, so that its end is known exactly
// although the heights of the rows out of view are not.
ScrollArea {
    id: area

    readonly property alias feed: feed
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
