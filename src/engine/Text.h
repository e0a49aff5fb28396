#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Every `std::string` in the game is UTF-8.
namespace engine {

/// The length of the longest start of `text` that is well-formed UTF-8.
std::size_t ValidUtf8Prefix(std::string_view text);
bool IsValidUtf8(std::string_view text);
/// Writes the one to four bytes of `code` at `out`, and returns where they end.
char* WriteUtf8(char32_t code, char* out);

/// What is not well-formed becomes U+FFFD, in both directions.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
/// The length in UTF-16 units, which is what the timing formulas count.
int Utf16Length(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The pieces between the separators, empty ones included: always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace engine
