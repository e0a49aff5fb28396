/*
 * Feeds a list view with message rows and builds a bubble for each row in view. Appending only
 * stores rows and requests a polish; the polish step then brings the counter up to date, which
 * makes the view create slots, and announces it. A slot takes its row from the feed by ordinal,
 * fills the layout's bubble, lets the row dress it and adopts its height. A refresh makes existing
 * slots build their bubbles anew.
 */
#include "ui/qt/RowFeed.h"

#include <algorithm>
#include <iterator>

#include "engine/Log.h"
#include "ui/Controls.h"
#include "ui/qt/Tree.h"

namespace ui {
namespace {

/// A view makes an item for each inserted row that may be in sight; beyond a screenful, starting over is cheaper.
constexpr int MostRowsInserted = 64;

// A font size of zero or less keeps the layout's own. A picture row gets empty text, with the
// picture as the label's background at the given size.
void Fill(const Element& bubble, const MessageRow& row) {
    Label label = bubble.TryFind<Label>("MessageLabel");
    if (!label) label = bubble.Find<Label>();

    if (row.fontSize > 0) label.SetFontSize(row.fontSize);
    for (Corner corner : {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight}) {
        label.SetRadius(corner, row.radius);
    }
    label.SetText(row.picture ? std::string_view{} : row.text);
    if (row.picture) {
        label.SetBackgroundImage(row.picture);
        label.SetWidth(row.pictureSize.width);
        label.SetHeight(row.pictureSize.height);
    }
}

}  // namespace

void RowCounter::SetCount(int value) {
    const int added = value - count;
    if (added == 0) return;
    if (added > 0 && added <= MostRowsInserted) {
        // New rows go in front because the newest is row 0. From 10 to 13, rows 0 to 2 are
        // inserted; the former row 0 becomes row 3 and keeps its ordinal, 13 - 1 - 3 = 9.
        beginInsertRows({}, 0, added - 1);
        count = value;
        endInsertRows();
    } else {
        beginResetModel();
        count = value;
        endResetModel();
    }
}

RowFeed* RowFeed::Of(const Box* list) {
    return list ? list->findChild<RowFeed*>(QString{}, Qt::FindDirectChildrenOnly) : nullptr;
}

void RowFeed::Append(MessageRow row) {
    rows.push_back(std::move(row));
    polish();
}

void RowFeed::Append(std::vector<MessageRow> added) {
    std::ranges::move(added, std::back_inserter(rows));
    polish();
}

void RowFeed::Truncate(size_t count) {
    if (count >= rows.size()) return;
    rows.resize(count);
    // Emptying the model discards the slots. If it were left alone, removing two rows and
    // appending two before the next polish would show no change in count, and the old bubbles
    // would stay.
    counter.SetCount(0);
    polish();
}

void RowFeed::Refresh() {
    Q_EMIT refreshed();
    polish();
}

void RowFeed::updatePolish() {
    // While hidden, the count is held back; `itemChange` polishes again when visibility changes,
    // which publishes what was added meanwhile.
    if (!isVisible()) return;
    counter.SetCount(static_cast<int>(rows.size()));
    Q_EMIT published();
}

void RowFeed::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) polish();
}

RowSlot::~RowSlot() {
    // The bubble goes before `scope`, which is destroyed after this body. `MakeBubble` keeps the
    // same order when it replaces them.
    delete bubble.Native();
}

void RowSlot::componentComplete() {
    QQuickItem::componentComplete();
    // Waits until here because `source` and `place` are set from QML and have their initial values
    // only once the component is complete.
    if (!source) return;
    connect(source, &RowFeed::refreshed, this, &RowSlot::MakeBubble);
    MakeBubble();
}

void RowSlot::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (Box* box = bubble.Native()) box->setWidth(now.width());
}

void RowSlot::MakeBubble() {
    // The rows of a removed list may point at what has gone with their scene.
    const Box* list = ParentBox(*source);
    if (!list || list->IsGone() || place < 0 || static_cast<size_t>(place) >= source->Rows().size()) return;

    bubble.Remove();
    scope = std::make_unique<engine::Scope>();
    // A copy, so that the row stays intact if dressing it changes the feed.
    const MessageRow row = source->Rows()[static_cast<size_t>(place)];
    bubble = row.bubble.Instantiate();
    Box* box = bubble.Native();
    if (!box) return;

    box->setParent(this);
    box->setParentItem(this);
    Override(box, "width", width());
    Fill(bubble, row);
    if (row.dress) engine::LogFailureOf([&] { row.dress(row, bubble, *scope); });

    // Comes after filling and dressing, since both can change the height that the slot takes over.
    LayOut(*box);
    setHeight(box->height());
    connect(box, &QQuickItem::heightChanged, this, [this, box] {
        if (!box->IsGone()) setHeight(box->height());
    });
}

}  // namespace ui
