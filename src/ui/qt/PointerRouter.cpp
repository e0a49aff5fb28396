/*
 * Decides which boxes a mouse event concerns and tells them so. A pick walks the item tree for the
 * topmost box, and the event then goes to that box and outwards through its lineage. Hover state
 * is the lineage found last, compared with the new one to raise enter and leave. A press remembers
 * the control around its target, and the release clicks it if it ends on the same one.
 * `BeforePress` has to precede `Press`, which uses the target picked there.
 */
#include "ui/qt/PointerRouter.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <algorithm>
#include <ranges>

#include "ui/Controls.h"
#include "ui/ScrollView.h"
#include "ui/qt/Convert.h"
#include "ui/qt/Tree.h"

namespace ui {
namespace {

constexpr float PixelsPerWheelStep = 100;

// Children are tried before the box itself, and may be hit outside its bounds unless it clips. The
// sort is stable, so among siblings of equal z the reversed walk meets the later one first, which
// is the one painted on top.
Box* PickIn(QQuickItem& item, QPointF position) {
    auto* box = qobject_cast<Box*>(&item);
    if (!item.isVisible() || (box && box->Concealed())) return nullptr;
    const bool inside = item.contains(item.mapFromScene(position));
    if (item.clip() && !inside) return nullptr;

    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        if (Box* hit = PickIn(*child, position)) return hit;
    }
    return box && inside && box->Pickable() ? box : nullptr;
}

PointerButton ButtonOf(const QMouseEvent& event) {
    switch (event.button()) {
        case Qt::LeftButton: return PointerButton::Left;
        case Qt::RightButton: return PointerButton::Right;
        case Qt::MiddleButton: return PointerButton::Middle;
        default: return PointerButton::None;
    }
}

bool Contains(const std::vector<Element>& elements, const Element& element) {
    return std::ranges::find(elements, element) != elements.end();
}

// The innermost button or toggle decides alone: if it is disabled the result is empty, even when
// an enabled one lies further out.
Element ControlAround(const Element& target) {
    for (const Element& element : Lineage(target.Native())) {
        if (element.Is(Kind::Button) || element.Is(Kind::Toggle)) return element.Enabled() ? element : Element{};
    }
    return {};
}

// The innermost enabled element with a cursor other than the arrow wins, so an arrow set on an
// inner element doesn't hide an outer one's cursor.
Qt::CursorShape CursorOver(const std::vector<Element>& lineage) {
    for (const Element& element : lineage) {
        if (element.Enabled() && element.Native()->CursorShape() != Qt::ArrowCursor) {
            return element.Native()->CursorShape();
        }
    }
    return Qt::ArrowCursor;
}

}  // namespace

PointerRouter::Mouse::Mouse(const QMouseEvent& event)
    : position(event.scenePosition()), button(ButtonOf(event)), held(event.buttons()) {}

Box* PointerRouter::Pick(QPointF position) const {
    if (!QRectF{{}, window.size()}.contains(position)) return nullptr;
    return PickIn(*window.contentItem(), position);
}

bool PointerRouter::IsComposing() const {
    const QQuickItem* editor = window.activeFocusItem();
    return editor && editor->property("inputMethodComposing").toBool();
}

void PointerRouter::CommitComposition() {
    if (IsComposing()) QGuiApplication::inputMethod()->commit();
    if (!IsComposing()) return;

    // Not every input method answers at once, and the handlers that follow need the whole text.
    QInputMethodEvent commit;
    // The unfinished text has to be read before the reset, which may discard it.
    commit.setCommitString(window.activeFocusItem()->property("preeditText").toString());
    QGuiApplication::inputMethod()->reset();
    QCoreApplication::sendEvent(window.activeFocusItem(), &commit);
}

void PointerRouter::BeforePress(const Mouse& mouse) {
    heldButtons = mouse.held;
    // Picked before Qt handles the press, so handlers that change the scene meanwhile don't change
    // what was pressed.
    pressTarget = Element{Pick(mouse.position)};
    CommitComposition();

    const QQuickItem* editor = window.activeFocusItem();
    if (!editor) return;
    for (const Element& element : Lineage(ParentBox(*editor))) {
        // Only elements around the editor that don't also surround the press target are blurred,
        // so a press within the field itself keeps its focus.
        if (!Contains(Lineage(pressTarget.Native()), element)) element.As<TextField>().Blur();
    }
}

void PointerRouter::Press(const Mouse& mouse) {
    Hover(pressTarget.Native(), mouse.position);
    if (mouse.button == PointerButton::Left) {
        // A control still held from an earlier press is let go first, or it would keep its pressed
        // look once it is forgotten here.
        DropPress();
        pressedControl = ControlAround(pressTarget);
        if (Box* control = pressedControl.Native()) control->SetPressed(true);
    }
    Send(&Box::Events::down, pressTarget, mouse);
}

void PointerRouter::Move(const Mouse& mouse) {
    const QQuickItem* grabber = window.mouseGrabberItem();
    // Once Qt is dragging something, the press is forgotten, so the release that ends the drag
    // makes no click.
    if (grabber && grabber->property("dragging").toBool()) DropPress();

    const Element target{Pick(mouse.position)};
    Hover(target.Native(), mouse.position);
    // The pressed look follows the pointer, but the control stays remembered: sliding off and back
    // on before the release still clicks.
    if (Box* control = pressedControl.Native()) control->SetPressed(control->Hovered());
    Send(&Box::Events::move, target, mouse);
}

void PointerRouter::Release(const Mouse& mouse) {
    heldButtons = mouse.held;
    const Element target{Pick(mouse.position)};
    // Copied because `DropPress` empties the field, while the click is decided only after the up
    // handlers have run.
    const Element control = pressedControl;
    if (mouse.button == PointerButton::Left) DropPress();

    Send(&Box::Events::up, target, mouse);
    if (mouse.button == PointerButton::Left && control && ControlAround(target) == control) {
        Q_EMIT control.Native()->clicked();
    }
    // Picked afresh, as the up and click handlers may have moved, hidden or removed what was under
    // the pointer.
    Hover(Pick(mouse.position), mouse.position);
}

void PointerRouter::Leave() {
    Hover(nullptr, lastPosition);
}

void PointerRouter::Wheel(QPointF position, float steps) {
    Hover(Pick(position), position);
    if (steps == 0) return;
    for (const Element& element : hovered) {
        if (!element.Is(Kind::ScrollView) || !Read<bool>(element.Native(), "wheelScrolls")) continue;
        const Scroller scroller = element.As<ScrollView>().VerticalScroller();
        // One step forward takes a value of 250 to 150, half a step to 200. The innermost scroll
        // view that accepts the wheel takes the whole movement, and outer ones get nothing.
        scroller.SetValue(scroller.Value() - steps * PixelsPerWheelStep);
        return;
    }
}

// `hovered` is replaced before any handler runs, so a nested call compares with the new state, and
// the loops go over local copies. Leaves run from the innermost outwards, enters from the
// outermost inwards. Elements in both lineages hear nothing. A disabled element still gets its
// hover state, but no enter event.
void PointerRouter::Hover(Box* target, QPointF position) {
    lastPosition = position;
    const std::vector<Element> now = Lineage(target);
    const std::vector<Element> before = std::exchange(hovered, now);
    const PointerEvent event{Element{target}, FromQt(position)};

    for (const Element& element : before) {
        if (!element || Contains(now, element)) continue;
        element.Native()->SetHovered(false);
        element.Native()->Raise(&Box::Events::leave, event);
    }
    for (const Element& element : now | std::views::reverse) {
        if (!element || Contains(before, element)) continue;
        element.Native()->SetHovered(true);
        if (element.Enabled()) element.Native()->Raise(&Box::Events::enter, event);
    }
    if (const Qt::CursorShape shape = CursorOver(now); window.cursor().shape() != shape) window.setCursor(shape);
}

// Disabled elements are passed over without stopping the event, so their enabled ancestors still
// receive it.
void PointerRouter::Send(Route route, const Element& target, const Mouse& mouse) {
    const PointerEvent sent{target, FromQt(mouse.position), mouse.button};
    for (const Element& element : Lineage(target.Native())) {
        if (element.Enabled()) element.Native()->Raise(route, sent);
    }
}

void PointerRouter::DropPress() {
    if (Box* control = std::exchange(pressedControl, {}).Native()) control->SetPressed(false);
}

}  // namespace ui
