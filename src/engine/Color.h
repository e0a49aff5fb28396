#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class DataNode;

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb) { return {Channel(rgb >> 16), Channel(rgb >> 8), Channel(rgb)}; }
    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> TryParse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;

private:
    static constexpr float Channel(std::uint32_t bits) { return static_cast<float>(bits & 0xff) / 255; }
};

/// A data file writes a colour as "#RRGGBB" or "#RRGGBBAA".
void ReadValue(const DataNode& node, Color& color);

}  // namespace engine
