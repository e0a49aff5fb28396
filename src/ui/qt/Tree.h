#pragma once

#include <QQuickItem>
#include <QVariant>
#include <functional>
#include <vector>

#include "ui/qt/Box.h"

// Walking the tree of items as a tree of boxes, in which plain items are looked through.
namespace ui {

Box* ParentBox(const QQuickItem& item);
/// `box`, then each box that it is in.
std::vector<Element> Lineage(Box* box);
std::vector<Box*> ChildBoxes(const QQuickItem& item);
/// Visits `item` and all under it, depth first, until `visit` answers true; gives that box.
Box* SearchBoxes(QQuickItem& item, const std::function<bool(Box&)>& visit);

/// Does now the layout work that Qt leaves until the next repaint, for all under `item`.
void LayOut(QQuickItem& item);

/// Sets a property for good: the layout's binding on it, if any, ends.
void Override(Box* box, const char* property, const QVariant& value);
/// Ends the layout's binding on a property and leaves its value.
void Unbind(Box& box, const char* property);

/// A property of a box that may be null.
template <class T>
T Read(const Box* box, const char* property) {
    return box ? box->property(property).value<T>() : T{};
}

}  // namespace ui
