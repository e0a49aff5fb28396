/*
 * Forwards each operation to the RowFeed found for the native item, which holds the rows. Where
 * there is no feed, changes do nothing and the list reads as empty.
 */
#include "ui/MessageList.h"

#include "engine/Log.h"
#include "ui/qt/RowFeed.h"
#include "ui/qt/Surface.h"

namespace ui {

void MessageList::Append(MessageRow row) const {
    if (RowFeed* feed = RowFeed::Of(Native())) feed->Append(std::move(row));
}

void MessageList::Append(std::vector<MessageRow> rows) const {
    if (RowFeed* feed = RowFeed::Of(Native())) feed->Append(std::move(rows));
}

void MessageList::RemoveNewest(int count) const {
    RowFeed* feed = RowFeed::Of(Native());
    // With 5 rows, removing 2 keeps 3, and removing 9 stops at 0, so that no negative number is
    // cast to size_t.
    if (feed && count > 0) feed->Truncate(static_cast<size_t>(std::max(Count() - count, 0)));
}

const std::deque<MessageRow>& MessageList::Rows() const {
    static const std::deque<MessageRow> none;
    const RowFeed* feed = RowFeed::Of(Native());
    return feed ? feed->Rows() : none;
}

void MessageList::Refresh() const {
    if (RowFeed* feed = RowFeed::Of(Native())) feed->Refresh();
}

Element MessageList::Reveal(int index) const {
    if (index < 0 || index >= Count()) {
        engine::LogError("\"{}\" has no row {}", Name(), index);
        return {};
    }
    // Appended rows reach the view only around a layout, so this comes before it is asked for one
    // by index.
    Surface::Current()->LayOutNow();
    QVariant slot;
    QMetaObject::invokeMethod(Native(), "reveal", Q_RETURN_ARG(QVariant, slot), Q_ARG(int, index));
    const auto* revealed = qobject_cast<RowSlot*>(slot.value<QObject*>());
    return revealed ? revealed->Bubble() : Element{};
}

}  // namespace ui
