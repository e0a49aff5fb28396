import QtQuick

// The room at one end of a message list.
Item {
    width: ListView.view ? ListView.view.width : 0
}
