/*
 * Turns each call into Qt events and delivers them before returning. Mouse, wheel and named key
 * events settle the window first and then go to it; typed text goes to the window directly, and
 * input method events to the item that has the focus. The held buttons are not kept here but read
 * from the window's pointer, so a press, the moves after it and the release build on the events
 * sent before them. Click adds the checks that the plain pointer calls leave out: it scrolls, then
 * tests what would be hit.
 */
#include "ui/Robot.h"

#include <QCoreApplication>
#include <algorithm>

#include "ui/ScrollView.h"
#include "ui/Window.h"
#include "ui/qt/Convert.h"
#include "ui/qt/Keys.h"
#include "ui/qt/Surface.h"
#include "ui/qt/Tree.h"

namespace ui {
namespace {

constexpr int DragSteps = 8;
/// Slow enough that a view which is let go of does not glide on.
constexpr quint64 MillisecondsPerEvent = 150;

Qt::MouseButton QtButton(PointerButton button) {
    switch (button) {
        case PointerButton::Left: return Qt::LeftButton;
        case PointerButton::Right: return Qt::RightButton;
        case PointerButton::Middle: return Qt::MiddleButton;
        case PointerButton::None: break;
    }
    return Qt::NoButton;
}

struct KeyCode {
    Qt::Key key;
    quint32 symbol = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

KeyCode CodeOf(Robot::Key key) {
    switch (key) {
        // Qt has one key code for both Shift keys and one for both Alt keys, so the native symbol
        // is what tells left from right.
        case Robot::Key::LeftShift: return {Qt::Key_Shift, keysym::LeftShift};
        case Robot::Key::RightShift: return {Qt::Key_Shift, keysym::RightShift};
        case Robot::Key::LeftAlt: return {Qt::Key_Alt, keysym::LeftAlt};
        case Robot::Key::RightAlt: return {Qt::Key_Alt, keysym::RightAlt};
        case Robot::Key::Return: return {Qt::Key_Return};
        case Robot::Key::KeypadEnter: return {Qt::Key_Enter, 0, Qt::KeypadModifier};
        case Robot::Key::Backspace: break;
    }
    return {Qt::Key_Backspace};
}

void Send(Window& window, QEvent& event) {
    window.Settle();
    QCoreApplication::sendEvent(&window.Native(), &event);
}

void SendMouse(Window& window, QEvent::Type type, Point position, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at = ToQt(position);
    QMouseEvent event{type, at, at, window.Native().mapToGlobal(at), button, held, Qt::NoModifier};
    // The clock belongs to the window, so time keeps rising from one robot to the next. The eight
    // moves of a drag take 8 x 150 = 1200 ms by it, however fast they are sent.
    event.setTimestamp(window.Native().robotMilliseconds += MillisecondsPerEvent);
    Send(window, event);
}

void SendKey(Window& window, QEvent::Type type, Robot::Key key) {
    const KeyCode code = CodeOf(key);
    QKeyEvent event{type, code.key, code.modifiers, 0, code.symbol, 0};
    Send(window, event);
}

}  // namespace

Element Robot::Pick(Point position) const {
    window.Settle();
    return Element{window.Native().Pointer().Pick(ToQt(position))};
}

bool Robot::CanReach(const Element& element) const {
    // The pick may land on something inside the element, such as a label in a button, so the
    // element is looked for in the whole lineage of the hit.
    const std::vector<Element> hit = Lineage(Pick(element.WorldRect().Center()).Native());
    return element.Enabled() && std::ranges::find(hit, element) != hit.end();
}

bool Robot::Click(const Element& element, PointerButton button) {
    if (!element.IsShown()) return false;
    // Works from the innermost ancestor outwards. Each ScrollTo measures the element anew, so an
    // outer view starts from where the inner ones have left it.
    for (Element around = element.Parent(); around; around = around.Parent()) around.As<ScrollView>().ScrollTo(element);
    // Tested only after scrolling, since an element out of view could not be hit before.
    if (!CanReach(element)) return false;
    ClickAt(element.WorldRect().Center(), button);
    return true;
}

void Robot::ClickAt(Point position, PointerButton button) {
    // The pointer arrives before it presses, as a real mouse does, so hover handlers run first.
    Move(position);
    Press(position, button);
    Release(position, button);
}

void Robot::Press(Point position, PointerButton button) {
    // Qt counts the new button among those held during a press, but no longer during its release:
    // with Left down, pressing Right sends both, and releasing Left then sends Right alone.
    const Qt::MouseButtons held = window.Native().Pointer().HeldButtons() | QtButton(button);
    SendMouse(window, QEvent::MouseButtonPress, position, QtButton(button), held);
}

void Robot::Move(Point position) {
    SendMouse(window, QEvent::MouseMove, position, Qt::NoButton, window.Native().Pointer().HeldButtons());
}

void Robot::Release(Point position, PointerButton button) {
    const Qt::MouseButtons held = window.Native().Pointer().HeldButtons().setFlag(QtButton(button), false);
    SendMouse(window, QEvent::MouseButtonRelease, position, QtButton(button), held);
}

void Robot::Drag(Point from, Point to) {
    Move(from);
    Press(from);
    // Starts at 1, as the press was already at `from`. From x 0 to 80 the moves go to 10, 20 and
    // on to 80, so the pointer is at `to` before the release.
    for (int step = 1; step <= DragSteps; ++step) {
        const float part = static_cast<float>(step) / DragSteps;
        Move({std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)});
    }
    Release(to);
}

void Robot::Leave() {
    QEvent event{QEvent::Leave};
    Send(window, event);
}

void Robot::Wheel(Point position, float steps) {
    const QPointF at = ToQt(position);
    // Qt counts 120 units to a wheel step, so 1.5 steps become 180.
    const QPoint angle{0, qRound(steps * static_cast<float>(QWheelEvent::DefaultDeltasPerStep))};
    QWheelEvent event{at, window.Native().mapToGlobal(at), {}, angle, {}, {}, Qt::NoScrollPhase, false};
    Send(window, event);
}

void Robot::KeyDown(Key key) {
    SendKey(window, QEvent::KeyPress, key);
}

void Robot::KeyUp(Key key) {
    SendKey(window, QEvent::KeyRelease, key);
}

void Robot::Type(std::string_view text) {
    // Goes by code points and not UTF-16 units, so a character made of a surrogate pair is typed
    // as one key.
    for (const char32_t character : ToQt(text).toStdU32String()) {
        const QString typed = QString::fromUcs4(&character, 1);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event{type, Qt::Key_unknown, Qt::NoModifier, typed};
            QCoreApplication::sendEvent(&window.Native(), &event);
        }
    }
}

void Robot::Compose(std::string_view text) {
    QInputMethodEvent event{ToQt(text), {}};
    // Without a focused item the text is dropped.
    if (QQuickItem* editor = window.Native().activeFocusItem()) QCoreApplication::sendEvent(editor, &event);
}

void Robot::Commit(std::string_view text) {
    QInputMethodEvent event;
    event.setCommitString(ToQt(text));
    if (QQuickItem* editor = window.Native().activeFocusItem()) QCoreApplication::sendEvent(editor, &event);
}

}  // namespace ui
