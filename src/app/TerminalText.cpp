#include "app/TerminalText.h"

#include <fmt/core.h>

#include <cmath>
#include <optional>

#include "engine/Text.h"

namespace app {
namespace {

using engine::Color;

std::optional<Color> ColorOfTag(std::string_view tag) {
    constexpr std::string_view Opening = "color=";
    if (!tag.starts_with(Opening)) return std::nullopt;
    const std::string_view name = tag.substr(Opening.size());
    if (name == "white") return Color::White();
    if (name == "red") return Color::FromRgb(0xFF0000);
    return Color::TryParse(name);
}

/// The tags that are open at a place in a text.
class OpenTags {
public:
    /// Takes the tag that `text` starts with off it; false if it starts with none.
    bool TakeFrom(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const auto end = text.find('>');
        if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    TextRun Dress(std::string_view text) const { return {text, colors.back(), bold}; }

private:
    bool Apply(std::string_view tag) {
        if (const auto color = ColorOfTag(tag)) {
            colors.push_back(*color);
        } else if (tag == "/color" && colors.size() > 1) {
            colors.pop_back();
        } else if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else {
            return false;
        }
        return true;
    }

    std::vector<Color> colors{Color::White()};
    bool bold = false;
};

std::string ColorCode(Color color) {
    if (color == Color::White()) return {};
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("\x1b[38;2;{};{};{}m", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

std::string Render(const TextRun& run, TextStyle style) {
    const std::string codes = (run.bold ? "\x1b[1m" : "") + ColorCode(run.color);
    if (style == TextStyle::Plain || codes.empty()) return std::string{run.text};
    return fmt::format("{}{}\x1b[0m", codes, run.text);
}

std::vector<std::string> RenderMarkup(std::string_view markup, TextStyle style) {
    std::vector<std::string> lines;
    OpenTags tags;
    for (const std::string& source : engine::Split(markup, "\n")) {
        std::string& line = lines.emplace_back();
        for (std::string_view rest = source; !rest.empty();) {
            if (tags.TakeFrom(rest)) continue;
            const std::string_view text = rest.substr(0, rest.find('<', 1));
            line += Render(tags.Dress(text), style);
            rest.remove_prefix(text.size());
        }
    }
    return lines;
}

}  // namespace app
