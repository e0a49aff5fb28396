#pragma once

#include <string>
#include <string_view>

#include "ui/Controls.h"

// Text that the player types at a keyboard, in both stories.

namespace common {

/// Whether Return, or the keypad's Enter, went down in this frame.
bool EnterWentDown();

/// Empty, or nothing but white space, the ideographic space included.
bool IsBlank(std::string_view text);

/// Typed text is one line: each line break in it, of whatever kind, becomes a space.
std::string AsOneLine(std::string_view text);

/// Empties the field for the next text, without raising its change event.
void ClearTypedText(const ui::TextField& field);

}  // namespace common
