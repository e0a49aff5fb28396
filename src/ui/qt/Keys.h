#pragma once

#include <QKeyEvent>
#include <optional>

#include "engine/Input.h"

namespace ui {

/// Qt has one code for both Shift keys, and one for both Alt keys. The key symbols of X11 and Wayland tell them apart.
namespace keysym {
inline constexpr quint32 LeftShift = 0xffe1;
inline constexpr quint32 RightShift = 0xffe2;
inline constexpr quint32 LeftAlt = 0xffe9;
inline constexpr quint32 RightAlt = 0xffea;
}  // namespace keysym

/// Nothing for a key that the game does not use.
inline std::optional<engine::Key> EngineKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return) return engine::Key::Return;
    if (event.key() == Qt::Key_Enter) return engine::Key::KeypadEnter;
    if (event.nativeVirtualKey() == keysym::LeftShift) return engine::Key::LeftShift;
    // Many layouts make the right Alt key AltGr.
    if (event.nativeVirtualKey() == keysym::RightAlt || event.key() == Qt::Key_AltGr) return engine::Key::RightAlt;
    return std::nullopt;
}

}  // namespace ui
