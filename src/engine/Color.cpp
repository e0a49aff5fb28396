/*
 * Turns hex texts into colours, and reports a bad one at its node in the data file.
 */
#include "engine/Color.h"

#include <charconv>

#include "engine/DataNode.h"

namespace engine {

std::optional<Color> Color::TryParse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // In "#0066ff80" the last byte is alpha: the shift leaves 0x0066ff, and 0x80 becomes 128/255,
    // about 0.5.
    return text.size() == 7 ? FromRgb(bits) : FromRgb(bits >> 8).WithAlpha(Channel(bits));
}

void ReadValue(const DataNode& node, Color& color) {
    const auto parsed = Color::TryParse(node.AsString());
    if (!parsed) node.Fail("expected a colour such as \"#0066ff\", in quotes");
    color = *parsed;
}

}  // namespace engine
