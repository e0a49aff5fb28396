#pragma once

#include <algorithm>
#include <cmath>

namespace ui::canvas {

/// A point or a direction in the plane. On the canvas x grows to the right and y upwards.
struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;
};

/// A point in the world. The canvas lies in the plane z = 0.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vector2 XY() const { return {x, y}; }
    bool operator==(const Vector3&) const = default;
};

/// Four numbers of a vertex attribute.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    Vector2 XY() const { return {x, y}; }
    bool operator==(const Vector4&) const = default;
};

/// An upright rectangle, given by its bottom left corner and its size.
struct Bounds {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Bounds Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Centre() const { return {x + width / 2, y + height / 2}; }

    /// The left and bottom edges are inside, the right and top edges are not.
    bool Contains(Vector2 point) const {
        return x <= point.x && point.x < x + width && y <= point.y && point.y < y + height;
    }

    bool operator==(const Bounds&) const = default;
};

inline Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vector2 operator*(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
inline Vector2 operator*(Vector2 a, float factor) {
    return {a.x * factor, a.y * factor};
}
inline Vector2 operator/(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}
inline Vector2 operator/(Vector2 a, float divisor) {
    return {a.x / divisor, a.y / divisor};
}

inline Vector2 Min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
inline Vector2 Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
inline float Length(Vector2 v) {
    return std::hypot(v.x, v.y);
}

/// Lengths below this count as nothing.
inline constexpr float NegligibleLength = 1e-5f;

/// The direction of a vector; one too short to have a direction gives zero.
inline Vector2 Normalised(Vector2 v) {
    const float length = Length(v);
    return length < NegligibleLength ? Vector2{} : v / length;
}

inline bool NearlyEqual(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < NegligibleLength;
}

}  // namespace ui::canvas
