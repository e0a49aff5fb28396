#pragma once

#include <QMouseEvent>
#include <QQuickWindow>
#include <vector>

#include "ui/qt/Box.h"

namespace ui {

/// Turns a window's mouse events into the elements' pointer events, hover and press states, clicks and scrolling.
/// Qt delivers the same events to what handles them itself: text editing, dragging a view, a slider or a scroller.
class PointerRouter {
public:
    struct Mouse {
        explicit Mouse(const QMouseEvent& event);

        QPointF position;
        PointerButton button;
        Qt::MouseButtons held;
    };

    explicit PointerRouter(QQuickWindow& window) : window(window) {}

    /// The topmost pickable box at a place in the window.
    Box* Pick(QPointF position) const;

    /// Called before Qt has the press, so that a field's text and focus are settled before any handler runs.
    void BeforePress(const Mouse& mouse);
    void Press(const Mouse& mouse);
    void Move(const Mouse& mouse);
    void Release(const Mouse& mouse);
    void Leave();
    void Wheel(QPointF position, float steps);

    Qt::MouseButtons HeldButtons() const { return heldButtons; }
    /// Whether an input method is in the middle of a word.
    bool IsComposing() const;

private:
    using Route = engine::Event<const PointerEvent&> Box::Events::*;

    void CommitComposition();
    void Hover(Box* target, QPointF position);
    void Send(Route route, const Element& target, const Mouse& mouse);
    void DropPress();

    QQuickWindow& window;
    /// Innermost first.
    std::vector<Element> hovered;
    Element pressTarget;
    /// The button or toggle that the left button is down on.
    Element pressedControl;
    QPointF lastPosition;
    Qt::MouseButtons heldButtons;
};

}  // namespace ui
