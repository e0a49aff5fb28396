#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace app {

/// Whether output may hold a terminal's escape codes.
enum class TextStyle { Plain, Colored };

/// A stretch of text in one look. White stands for the terminal's own colour, so that it shows on a light one too.
struct TextRun {
    std::string_view text;
    engine::Color color = engine::Color::White();
    bool bold = false;
};

std::string Render(const TextRun& run, TextStyle style);

/// The lines of a text with <b> and <color=...> tags, each of which can be printed on its own.
/// Whatever else stands in angle brackets is text.
std::vector<std::string> RenderMarkup(std::string_view markup, TextStyle style);

}  // namespace app
