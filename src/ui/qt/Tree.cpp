/*
 * Finds the boxes among Qt's items and settles their layout on demand. The walks up and down pass
 * through items that are not boxes, so two boxes with plain items between them still count as
 * parent and child. The remaining functions polish a whole subtree at once, or replace bindings by
 * writing through QQmlProperty.
 */
#include "ui/qt/Tree.h"

#include <QQmlProperty>

namespace ui {
namespace {

void CollectChildBoxes(const QQuickItem& item, std::vector<Box*>& found) {
    for (QQuickItem* child : item.childItems()) {
        // A box ends the descent: boxes nested in it are not listed, and take a call on that box.
        if (auto* box = qobject_cast<Box*>(child)) {
            found.push_back(box);
        } else {
            CollectChildBoxes(*child, found);
        }
    }
}

/// Children first: widths come down through bindings at once, while heights are summed on the way up.
void Polish(QQuickItem& item) {
    const QList<QQuickItem*> children = item.childItems();
    // Guarded pointers, because polishing one child may delete a sibling, whose pointer then reads
    // null.
    for (const auto& child : QList<QPointer<QQuickItem>>{children.begin(), children.end()}) {
        if (child) Polish(*child);
    }
    item.ensurePolished();
}

}  // namespace

Box* ParentBox(const QQuickItem& item) {
    for (QQuickItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
        if (auto* box = qobject_cast<Box*>(parent)) return box;
    }
    return nullptr;
}

std::vector<Element> Lineage(Box* box) {
    std::vector<Element> lineage;
    for (; box; box = ParentBox(*box)) lineage.emplace_back(box);
    return lineage;
}

std::vector<Box*> ChildBoxes(const QQuickItem& item) {
    std::vector<Box*> found;
    CollectChildBoxes(item, found);
    return found;
}

Box* SearchBoxes(QQuickItem& item, const std::function<bool(Box&)>& visit) {
    if (auto* box = qobject_cast<Box*>(&item); box && visit(*box)) return box;
    for (QQuickItem* child : item.childItems()) {
        if (Box* found = SearchBoxes(*child, visit)) return found;
    }
    return nullptr;
}

void LayOut(QQuickItem& item) {
    // The second pass serves what depends on a height that the first one summed.
    Polish(item);
    Polish(item);
}

void Override(Box* box, const char* property, const QVariant& value) {
    if (box) QQmlProperty::write(box, QLatin1String{property}, value);
}

void Unbind(Box& box, const char* property) {
    const QQmlProperty bound{&box, QLatin1String{property}};
    // A write through QQmlProperty drops the binding even when the value stays the same.
    bound.write(bound.read());
}

}  // namespace ui
