#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Scene.h"
#include "ui/canvas/Geometry.h"

namespace ui::canvas {

class Camera;

/// Where a scene object lies on a canvas: an upright rectangle, placed and scaled within its parent.
/// Its local coordinates have their origin at its pivot.
class Rectangle final : public engine::Component {
public:
    Rectangle* Parent() const { return parent.Get(); }
    /// Back to front.
    std::vector<Rectangle*> Children() const;
    /// Makes this the front child of `newParent`, and leaves it where it is in the world.
    void SetParent(Rectangle* newParent);

    /// The nearest T on this object or on one above it.
    template <class T>
    T* FindUpwards() const {
        for (const Rectangle* each = this; each; each = each->Parent()) {
            if (T* found = each->Host().Find<T>()) return found;
        }
        return nullptr;
    }

    /// The pivot's distance from the anchor.
    Vector2 AnchoredPosition() const { return localPosition.XY() - AnchorPoint(); }
    void SetAnchoredPosition(Vector2 position);

    Bounds LocalBounds() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Vector3 WorldPosition() const;
    Vector2 WorldScale() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    Vector3 ToWorld(Vector2 local) const;
    /// Nothing when the rectangle is scaled to nothing.
    std::optional<Vector2> ToLocal(Vector3 world) const;
    /// The same for a screen point, seen through `camera` or, without one, on an overlay.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Camera* camera) const;

    /// Of the pivot, in the parent's local coordinates.
    Vector3 localPosition;
    Vector2 size{100, 100};
    Vector2 scale{1, 1};
    /// As shares of this rectangle and of the parent's, from the bottom left.
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchor{0.5f, 0.5f};

private:
    Vector2 AnchorPoint() const;
    bool IsWithin(const Rectangle& other) const;

    engine::Handle<Rectangle> parent;
    std::vector<engine::Handle<Rectangle>> children;
};

}  // namespace ui::canvas
