#pragma once

#include <string_view>

#include "ui/Element.h"

namespace ui {

class Window;

/// Stands in for the player's hands: sends a window the same events as a mouse, a keyboard and an input method.
/// Handlers run at once; the engine's input has a key or the wheel in the next frame.
class Robot {
public:
    enum class Key { LeftShift, RightShift, LeftAlt, RightAlt, Return, KeypadEnter, Backspace };

    explicit Robot(Window& window) : window(window) {}

    /// The element that a press there would hit.
    Element Pick(Point position) const;
    /// Whether a press on the middle of `element` would reach it: it is shown, enabled, in view and not covered.
    bool CanReach(const Element& element) const;
    /// Scrolls `element` into view, where it is in a scroll view, and clicks its middle.
    /// Answers false, without clicking, when it cannot be reached.
    bool Click(const Element& element, PointerButton button = PointerButton::Left);

    void ClickAt(Point position, PointerButton button = PointerButton::Left);
    void Press(Point position, PointerButton button = PointerButton::Left);
    void Move(Point position);
    void Release(Point position, PointerButton button = PointerButton::Left);
    /// Presses, moves there in a few steps and releases.
    void Drag(Point from, Point to);
    /// The pointer leaves the window.
    void Leave();
    /// Positive steps scroll towards the top.
    void Wheel(Point position, float steps);

    void KeyDown(Key key);
    void KeyUp(Key key);
    /// Types into the field that has the focus.
    void Type(std::string_view text);
    /// Shows `text` in that field as an input method's unfinished composition.
    void Compose(std::string_view text);
    /// Puts `text` into that field as an input method does when it commits a composition, or a paste.
    void Commit(std::string_view text);

private:
    Window& window;
};

}  // namespace ui
