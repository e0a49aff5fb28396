#pragma once

#include <string>
#include <string_view>

#include "flowchart/Command.h"

namespace common {

/// Parts an option's text from its custom message in the string table.
inline constexpr std::string_view CustomMessageSeparator = " |###| ";

/// The command's key in the string table: "OziraMessage.1-1.4.".
std::string StringIdOf(std::string_view kind, const flowchart::Command& command);

std::string WithoutCarriageReturns(std::string_view text);

/// An option's two texts as one cell of the string table, and back. A cell of more than two parts is a logged error
/// and changes nothing.
std::string JoinOptionTexts(const std::string& text, const std::string& customMsgText);
void SplitOptionTexts(std::string_view cell, std::string_view stringId, std::string& text, std::string& customMsgText);

/// The UTF-16 units that are not ASCII letters.
int CountWords(std::string_view text);

}  // namespace common
