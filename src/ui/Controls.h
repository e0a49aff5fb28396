#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/Element.h"

namespace ui {

/// Plain text in a box.
class Label : public Element {
public:
    static constexpr Kind kind = Kind::Label;
    using Element::Element;

    std::string Text() const;
    void SetText(std::string_view text) const;
};

class Button : public Label {
public:
    static constexpr Kind kind = Kind::Button;
    using Label::Label;

    /// The left button went down and up again on the button, without scrolling anything in between.
    void OnClick(engine::Scope& scope, std::function<void()> handler) const;
};

// For the controls below, `SetValue` raises `OnChange` when the value is a new one, just as the player does.

class Toggle : public Element {
public:
    static constexpr Kind kind = Kind::Toggle;
    using Element::Element;

    bool Value() const;
    void SetValue(bool value) const;
    void SetValueWithoutNotify(bool value) const;
    void OnChange(engine::Scope& scope, std::function<void(bool)> handler) const;
};

/// A value from 0 to 1.
class Slider : public Element {
public:
    static constexpr Kind kind = Kind::Slider;
    using Element::Element;

    float Value() const;
    void SetValue(float value) const;
    void SetValueWithoutNotify(float value) const;
    void OnChange(engine::Scope& scope, std::function<void(float)> handler) const;

    Element Knob() const { return Find("Knob"); }
    /// A press on the track moves the knob there, unless the track is not pickable.
    Element Track() const { return Find("Track"); }
};

/// One line of typed text. While an input method is composing, Enter is the input method's and does not reach
/// the game's keys; a press anywhere commits the composition before any handler runs.
class TextField : public Element {
public:
    static constexpr Kind kind = Kind::TextField;
    using Element::Element;

    std::string Value() const;
    void SetValue(std::string_view value) const;
    void SetValueWithoutNotify(std::string_view value) const;
    void OnChange(engine::Scope& scope, std::function<void(const std::string&)> handler) const;

    bool ReadOnly() const;
    void SetReadOnly(bool readOnly) const;
    /// In UTF-16 units.
    void SetCursor(int position) const;

    bool Focusable() const;
    void SetFocusable(bool focusable) const;
    bool HasFocus() const;
    void Focus() const;
    void Blur() const;
    void OnFocusIn(engine::Scope& scope, std::function<void()> handler) const;
    /// The focus is lost by a press elsewhere, by another field taking it, and by being hidden.
    void OnFocusOut(engine::Scope& scope, std::function<void()> handler) const;

    /// The inner box that has the background and holds the text. It takes the field's font size, text colour and
    /// radius.
    Element Input() const { return Find("TextInput"); }
};

}  // namespace ui
