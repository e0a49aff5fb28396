#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QQuickItem>
#include <deque>

#include "engine/Scope.h"
#include "ui/MessageList.h"

namespace ui {

/// Tells a list view how many rows there are, newest first. A row's one role is its ordinal, counted from the oldest,
/// which stays the same as the history grows.
class RowCounter final : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return count; }
    QVariant data(const QModelIndex& index, int) const override { return count - 1 - index.row(); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "ordinal"}}; }

    void SetCount(int value);

private:
    int count = 0;
};

/// The rows of a message list. Its view hears of new ones when it is next laid out, and not while it is hidden.
class RowFeed : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* model READ Model CONSTANT)

public:
    using QQuickItem::QQuickItem;

    /// The feed of a message list's box; null for any other box.
    static RowFeed* Of(const Box* list);

    QObject* Model() { return &counter; }
    const std::deque<MessageRow>& Rows() const { return rows; }
    void Append(MessageRow row);
    void Append(std::vector<MessageRow> added);
    void Truncate(size_t count);
    void Refresh();

    Q_INVOKABLE void schedule() { polish(); }

Q_SIGNALS:
    /// The model is up to date, and the view should lay itself out.
    void published();
    void refreshed();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    std::deque<MessageRow> rows;
    RowCounter counter;
};

/// The place of one row in view: it makes the row's bubble and is as high as that.
class RowSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ui::RowFeed* source MEMBER source NOTIFY sourceChanged)
    Q_PROPERTY(int place MEMBER place NOTIFY placeChanged)

public:
    using QQuickItem::QQuickItem;
    ~RowSlot() override;

    const Element& Bubble() const { return bubble; }

Q_SIGNALS:
    void sourceChanged();
    void placeChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void MakeBubble();

    RowFeed* source = nullptr;
    int place = 0;
    Element bubble;
    std::unique_ptr<engine::Scope> scope;
};

}  // namespace ui
