#pragma once

namespace ui {

/// A place in layout pixels; y grows downwards.
struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Point Center() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Rect&) const = default;
};

/// Layout pixels, or a share of the parent. A plain number converts to pixels.
struct Length {
    enum class Unit { Pixel, Percent };

    constexpr Length(float value = 0, Unit unit = Unit::Pixel) : value(value), unit(unit) {}
    bool operator==(const Length&) const = default;

    float value;
    Unit unit;
};

constexpr Length Percent(float value) {
    return {value, Length::Unit::Percent};
}

enum class Side { Left, Top, Right, Bottom };
enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

}  // namespace ui
