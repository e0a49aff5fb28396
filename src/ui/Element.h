#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "ui/Geometry.h"
#include "ui/Sprite.h"

namespace engine {
class Scope;
}

namespace ui {

class Box;
struct PointerEvent;

/// What an element is. A button is also a label, and a message list also a scroll view.
enum class Kind { Element, Label, Button, Toggle, Slider, TextField, Scroller, ScrollView, MessageList };

using PointerHandler = std::function<void(const PointerEvent&)>;

/// A weak handle on one box of a layout (resources/Layouts/README.md), cheap to copy.
///
/// Looking for an element that is not there logs an error and gives an empty handle. An empty handle, like one
/// whose element was removed, is false, ignores changes and answers with defaults.
/// A handler runs until its scope ends or the element goes; handlers run in the order of their subscription.
class Element {
public:
    static constexpr Kind kind = Kind::Element;

    Element() = default;
    explicit Element(Box* box);

    explicit operator bool() const { return !box.expired(); }
    bool operator==(const Element& other) const { return Native() == other.Native(); }

    std::string Name() const;
    bool Is(Kind wanted) const;
    /// The same element as a `T`; empty when it is of another kind.
    template <class T>
    T As() const {
        return Is(T::kind) ? T{Native()} : T{};
    }

    // The tree. A search looks at the element itself, then depth first; an empty name matches every element.

    template <class T = Element>
    T Find(std::string_view name = {}) const {
        return T{FindOrLog(T::kind, name)};
    }
    /// `Find` for an element that may rightly be absent: nothing is logged.
    template <class T = Element>
    T TryFind(std::string_view name = {}) const {
        return T{FindFirst(T::kind, name)};
    }
    template <class T = Element>
    std::vector<T> FindAll(std::string_view name = {}) const {
        std::vector<T> found;
        for (Box* match : FindEvery(T::kind, name)) found.emplace_back(match);
        return found;
    }

    Element Parent() const;
    /// For a scroll view, these are the elements that scroll.
    std::vector<Element> Children() const;
    int ChildCount() const;
    Element Child(int index) const;
    /// Makes `child` the last child, taking it from where it was.
    void Add(const Element& child) const;
    void MoveToFirst() const;
    void MoveToLast() const;
    /// Destroys the element with all that is in it. Safe inside one of its own handlers.
    void Remove() const;
    /// Removes every child (of a message list, every row).
    void Clear() const;

    // Inline styles. A getter answers with what was set, or else with what the layout says.

    /// An element that is not displayed takes no room.
    void SetDisplayed(bool displayed) const;
    bool Displayed() const;
    void Show() const { SetDisplayed(true); }
    void Hide() const { SetDisplayed(false); }
    /// An element that is not visible keeps its room, but is neither drawn nor hit.
    void SetVisible(bool visible) const;
    bool Visible() const;
    /// Displayed and visible, and so is everything that it is in.
    bool IsShown() const;
    /// A disabled element, with all that is in it, gets no events.
    void SetEnabled(bool enabled) const;
    bool Enabled() const;
    /// The pointer passes through an element that is not pickable; its children are still hit.
    void SetPickable(bool pickable) const;

    void SetWidth(Length width) const;
    Length Width() const;
    void SetHeight(Length height) const;
    Length Height() const;
    void SetMaxWidth(float width) const;
    float MaxWidth() const;
    void SetMaxHeight(float height) const;
    float MaxHeight() const;
    /// Places the element that far inside its parent's edge.
    void SetOffset(Side side, Length distance) const;
    Length Offset(Side side) const;
    void SetMargin(Side side, float margin) const;
    float Margin(Side side) const;
    void SetBorderWidth(Side side, float width) const;
    float BorderWidth(Side side) const;
    void SetRadius(Corner corner, float radius) const;
    float Radius(Corner corner) const;

    /// Kept within 0..1.
    void SetOpacity(float opacity) const;
    float Opacity() const;
    /// Clockwise about the middle.
    void SetRotation(float degrees) const;
    float Rotation() const;
    void SetFontSize(float size) const;
    float FontSize() const;
    void SetTextColor(engine::Color color) const;
    engine::Color TextColor() const;
    void SetBackgroundColor(engine::Color color) const;
    engine::Color BackgroundColor() const;
    void SetBackgroundImage(SpritePtr picture) const;
    SpritePtr BackgroundImage() const;
    /// Multiplies the background picture.
    void SetTint(engine::Color tint) const;
    engine::Color Tint() const;

    // What the layout makes of the styles. These bring the layout up to date first.

    float ResolvedWidth() const;
    float ResolvedHeight() const;
    /// In the window's layout pixels.
    Rect WorldRect() const;

    // Pointer events. Down, up and move go to the element under the pointer and then to each that it is in.

    void OnPointerDown(engine::Scope& scope, PointerHandler handler) const;
    void OnPointerUp(engine::Scope& scope, PointerHandler handler) const;
    void OnPointerMove(engine::Scope& scope, PointerHandler handler) const;
    /// The pointer came onto, or left, the element and all that is in it.
    void OnPointerEnter(engine::Scope& scope, PointerHandler handler) const;
    void OnPointerLeave(engine::Scope& scope, PointerHandler handler) const;

    /// The item behind the handle, or null. For the code of this folder.
    Box* Native() const { return box.lock().get(); }

private:
    Box* FindFirst(Kind wanted, std::string_view name) const;
    Box* FindOrLog(Kind wanted, std::string_view name) const;
    std::vector<Box*> FindEvery(Kind wanted, std::string_view name) const;

    std::weak_ptr<Box> box;
};

enum class PointerButton { None, Left, Right, Middle };

struct PointerEvent {
    /// The topmost element under the pointer.
    Element target;
    /// In the window's layout pixels.
    Point position;
    /// The button that went down or up.
    PointerButton button = PointerButton::None;

    bool IsLeft() const { return button == PointerButton::Left; }
};

}  // namespace ui
