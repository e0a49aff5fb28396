#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

/// A line of the second story and who says it.
struct TextWithCharacter {
    std::string CharacterKey;
    std::string Text;

    bool operator==(const TextWithCharacter&) const = default;
};

/// Turns authored and typed texts into what the chat shows.
namespace StrHelper {

/// Stands between a speaker's key and the line: the fullwidth colon.
inline constexpr std::string_view SpeakerSeparator = "：";
inline constexpr std::string_view HeroineKey = "Ozira";

/// One piece per line; empty pieces are kept.
std::vector<std::string> SplitToMessages(std::string_view input);

/// Splits "Key：text" and drops what follows a second colon. A line without a speaker is the heroine's in a group
/// window, and otherwise the window's own character's.
TextWithCharacter SplitTextWithCharacter(std::string_view input, std::string_view windowKey);

/// Masks every listed word with one "*" per UTF-16 unit, and tells whether there was any.
bool CheckStrSensitive(std::string_view input, std::string& output);

}  // namespace StrHelper
}  // namespace common
