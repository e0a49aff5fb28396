// An element's place in the tree, and its pointer events.

#include "ui/Element.h"

#include "engine/Enum.h"
#include "engine/Log.h"
#include "ui/qt/Convert.h"
#include "ui/qt/RowFeed.h"
#include "ui/qt/Surface.h"
#include "ui/qt/Tree.h"

namespace ui {
namespace {

bool Matches(const Box& box, Kind kind, const QString& name) {
    return box.Is(kind) && (name.isEmpty() || box.objectName() == name);
}

}  // namespace

// The handle owns nothing. A null box gives an empty weak pointer, which tests false just as an
// expired one does.
Element::Element(Box* native) : box(native ? native->Link() : std::weak_ptr<Box>{}) {}

std::string Element::Name() const {
    return *this ? Native()->objectName().toStdString() : std::string{};
}

bool Element::Is(Kind wanted) const {
    return *this && Native()->Is(wanted);
}

Box* Element::FindFirst(Kind wanted, std::string_view name) const {
    if (!*this) return nullptr;
    const QString sought = ToQt(name);
    // The search ends at the first box for which this answers true.
    return SearchBoxes(*Native(), [&](Box& each) { return Matches(each, wanted, sought); });
}

Box* Element::FindOrLog(Kind wanted, std::string_view name) const {
    Box* found = FindFirst(wanted, name);
    if (!found) engine::LogError("There is no {} \"{}\" in \"{}\"", engine::NameOf(wanted), name, Name());
    return found;
}

std::vector<Box*> Element::FindEvery(Kind wanted, std::string_view name) const {
    std::vector<Box*> found;
    if (!*this) return found;
    const QString sought = ToQt(name);
    SearchBoxes(*Native(), [&](Box& each) {
        if (Matches(each, wanted, sought)) found.push_back(&each);
        // Answering false each time keeps the search going through the whole tree, so that every
        // match is collected.
        return false;
    });
    return found;
}

Element Element::Parent() const {
    return Element{*this ? ParentBox(*Native()) : nullptr};
}

std::vector<Element> Element::Children() const {
    if (!*this) return {};
    // Looks in the container and not in the box itself, because that is where Add places children.
    const std::vector<Box*> boxes = ChildBoxes(*Native()->Container());
    return std::vector<Element>(boxes.begin(), boxes.end());
}

int Element::ChildCount() const {
    // A message list answers with its own count of rows, and Clear relies on that count to remove
    // them all.
    return Is(Kind::MessageList) ? As<MessageList>().Count() : static_cast<int>(Children().size());
}

Element Element::Child(int index) const {
    const std::vector<Element> children = Children();
    // With three children, 0 to 2 are valid; -1 and 3 are logged and give an empty handle.
    if (index >= 0 && index < std::ssize(children)) return children[static_cast<size_t>(index)];
    engine::LogError("\"{}\" has no child {}", Name(), index);
    return {};
}

void Element::Add(const Element& child) const {
    if (!*this || !child) return;
    // An element put into itself or into one of its descendants would make a cycle in the tree. A
    // message list takes no children this way.
    if (Is(Kind::MessageList) || child == *this || child.Native()->isAncestorOf(Native())) {
        engine::LogError("\"{}\" cannot be added to \"{}\"", child.Name(), Name());
        return;
    }
    // In Qt, the visual parent that setParentItem sets does not own the item, so ownership needs
    // this separate call.
    Native()->Own(*child.Native());
    child.Native()->setParentItem(Native()->Container());
    // Needed when the child was already in this container: setting the same parent again would
    // leave it in its old place.
    child.MoveToLast();
}

void Element::MoveToFirst() const {
    if (!*this || !Native()->parentItem()) return;
    // The list cannot be empty, since this element is itself in it, so constFirst is valid.
    const QQuickItem* first = Native()->parentItem()->childItems().constFirst();
    // Qt refuses to stack an item against itself, so an element that is already first is left
    // alone.
    if (first != Native()) Native()->stackBefore(first);
}

void Element::MoveToLast() const {
    if (!*this || !Native()->parentItem()) return;
    const QQuickItem* last = Native()->parentItem()->childItems().constLast();
    if (last != Native()) Native()->stackAfter(last);
}

void Element::Remove() const {
    Box* removed = Native();
    if (!removed) return;
    // The search includes the element itself, so it and all its descendants are marked before the
    // surface retires the box. The raw pointer was taken beforehand and does not depend on what
    // this handle answers after the marking.
    for (Box* each : FindEvery(Kind::Element, {})) each->MarkGone();
    if (Surface* surface = Surface::Current()) surface->Retire(*removed);
}

void Element::Clear() const {
    if (Is(Kind::MessageList)) return As<MessageList>().RemoveNewest(ChildCount());
    // Children() returns a list of its own, so removing elements does not disturb the loop.
    for (const Element& child : Children()) child.Remove();
}

void Element::OnPointerDown(engine::Scope& scope, PointerHandler handler) const {
    // As with the other pointer subscriptions below, an empty handle has no event lists, and the
    // handler is dropped without a message.
    if (*this) Native()->EventsToSubscribe().down.Subscribe(scope, std::move(handler));
}

void Element::OnPointerUp(engine::Scope& scope, PointerHandler handler) const {
    if (*this) Native()->EventsToSubscribe().up.Subscribe(scope, std::move(handler));
}

void Element::OnPointerMove(engine::Scope& scope, PointerHandler handler) const {
    if (*this) Native()->EventsToSubscribe().move.Subscribe(scope, std::move(handler));
}

void Element::OnPointerEnter(engine::Scope& scope, PointerHandler handler) const {
    if (*this) Native()->EventsToSubscribe().enter.Subscribe(scope, std::move(handler));
}

void Element::OnPointerLeave(engine::Scope& scope, PointerHandler handler) const {
    if (*this) Native()->EventsToSubscribe().leave.Subscribe(scope, std::move(handler));
}

}  // namespace ui
