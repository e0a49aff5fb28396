/*
 * Implements the typed controls as thin handles whose state lives in the Qt item: properties are
 * read and written by name, and text is converted to and from QString on the way. Event
 * subscriptions go to the item's own lists and are tied to a scope. The controls that have a value
 * share two helpers, one that writes it without notifying and one that passes the current value to
 * a handler.
 */
#include "ui/Controls.h"

#include <algorithm>

#include "ui/qt/Convert.h"
#include "ui/qt/Tree.h"

namespace ui {
namespace {

void SetValueQuietly(Box* control, const QVariant& value) {
    if (!control) return;
    // The earlier flag is put back afterwards, not simply cleared, so a quiet write nested in
    // another leaves the outer one quiet.
    const bool wasQuiet = std::exchange(control->quiet, true);
    Override(control, "value", value);
    control->quiet = wasQuiet;
}

template <class Control, class Handler>
void SubscribeToValue(const Control& control, engine::Scope& scope, Handler handler) {
    if (!control) return;
    // The lambda holds a copy of the weak handle, which does not keep the item alive, and reads
    // the value when the event fires, not when it was subscribed.
    control.Native()->EventsToSubscribe().valueEdited.Subscribe(
        scope, [control, handler = std::move(handler)] { handler(control.Value()); });
}

void SetFocused(Box* field, bool focused) {
    // The method is looked up by name at run time, so a changed name or argument type in the item
    // gives a Qt warning, not a compile error.
    if (field) QMetaObject::invokeMethod(field, "setFocused", Q_ARG(bool, focused));
}

}  // namespace

std::string Label::Text() const {
    return Read<QString>(Native(), "text").toStdString();
}

void Label::SetText(std::string_view text) const {
    Override(Native(), "text", ToQt(text));
}

void Button::OnClick(engine::Scope& scope, std::function<void()> handler) const {
    // An empty handle has no item to subscribe to, so the handler is dropped.
    if (*this) Native()->EventsToSubscribe().clicked.Subscribe(scope, std::move(handler));
}

bool Toggle::Value() const {
    return Read<bool>(Native(), "value");
}

void Toggle::SetValue(bool value) const {
    Override(Native(), "value", value);
}

void Toggle::SetValueWithoutNotify(bool value) const {
    SetValueQuietly(Native(), value);
}

void Toggle::OnChange(engine::Scope& scope, std::function<void(bool)> handler) const {
    SubscribeToValue(*this, scope, std::move(handler));
}

float Slider::Value() const {
    return Read<float>(Native(), "value");
}

void Slider::SetValue(float value) const {
    // Clamped before it is written: 1.3 becomes 1 and -0.2 becomes 0.
    Override(Native(), "value", qBound(0.0f, value, 1.0f));
}

void Slider::SetValueWithoutNotify(float value) const {
    // Clamps as SetValue does, so the quiet route cannot put the slider out of range either.
    SetValueQuietly(Native(), qBound(0.0f, value, 1.0f));
}

void Slider::OnChange(engine::Scope& scope, std::function<void(float)> handler) const {
    SubscribeToValue(*this, scope, std::move(handler));
}

std::string TextField::Value() const {
    // The result is UTF-8, so its length in bytes is no measure of characters.
    return Read<QString>(Native(), "value").toStdString();
}

void TextField::SetValue(std::string_view value) const {
    Override(Native(), "value", ToQt(value));
}

void TextField::SetValueWithoutNotify(std::string_view value) const {
    SetValueQuietly(Native(), ToQt(value));
}

void TextField::OnChange(engine::Scope& scope, std::function<void(const std::string&)> handler) const {
    SubscribeToValue(*this, scope, std::move(handler));
}

bool TextField::ReadOnly() const {
    return Read<bool>(Native(), "readOnly");
}

void TextField::SetReadOnly(bool readOnly) const {
    Override(Native(), "readOnly", readOnly);
}

void TextField::SetCursor(int position) const {
    // A byte offset into Value() will not do here: "é" takes two bytes in that string but counts
    // as one unit for the cursor.
    Override(Native(), "cursorPosition", position);
}

bool TextField::Focusable() const {
    return Read<bool>(Native(), "focusable");
}

void TextField::SetFocusable(bool focusable) const {
    Override(Native(), "focusable", focusable);
}

bool TextField::HasFocus() const {
    return Read<bool>(Native(), "hasFocus");
}

void TextField::Focus() const {
    SetFocused(Native(), true);
}

void TextField::Blur() const {
    SetFocused(Native(), false);
}

void TextField::OnFocusIn(engine::Scope& scope, std::function<void()> handler) const {
    if (*this) Native()->EventsToSubscribe().focusIn.Subscribe(scope, std::move(handler));
}

void TextField::OnFocusOut(engine::Scope& scope, std::function<void()> handler) const {
    if (*this) Native()->EventsToSubscribe().focusOut.Subscribe(scope, std::move(handler));
}

}  // namespace ui
