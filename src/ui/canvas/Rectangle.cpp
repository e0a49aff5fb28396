/*
 * Keeps a tree of rectangles whose position and scale are relative to the parent. World values are
 * worked out on demand by walking up the parents, with nothing cached, so moving a parent moves
 * all that is within it. SetParent keeps the parent's list of children and the child's own link in
 * step.
 */
#include "ui/canvas/Rectangle.h"

#include "ui/canvas/Camera.h"

namespace ui::canvas {

std::vector<Rectangle*> Rectangle::Children() const {
    std::vector<Rectangle*> living;
    for (const auto& child : children) {
        if (child) living.push_back(child.Get());
    }
    return living;
}

// Keeps the rectangle where it is in the world, at the same world scale; a null parent makes it a
// root.
void Rectangle::SetParent(Rectangle* newParent) {
    // IsWithin counts the rectangle itself, too. A loop of parents would make the walk upwards
    // endless.
    if (newParent && newParent->IsWithin(*this)) {
        engine::LogError("The rectangle of {} cannot be put inside itself.", Host().Name());
        return;
    }
    // Both must be read before the parent changes, as they depend on it.
    const Vector3 position = WorldPosition();
    const Vector2 worldScale = WorldScale();

    if (parent) std::erase(parent->children, engine::Handle<Rectangle>{this});
    parent = newParent;
    if (!newParent) {
        localPosition = position;
        scale = worldScale;
        return;
    }
    newParent->children.emplace_back(this);
    // Under a parent at x 100 with scale 2, world x 140 becomes 20 and world scale 1 becomes 0.5.
    // If the new parent is scaled to zero on an axis, the old local values stay.
    if (const auto local = newParent->ToLocal(position)) {
        localPosition = {local->x, local->y, position.z - newParent->WorldPosition().z};
        scale = worldScale / newParent->WorldScale();
    }
}

void Rectangle::SetAnchoredPosition(Vector2 position) {
    // The position counts from the anchor point; the depth is left alone.
    const Vector2 local = AnchorPoint() + position;
    localPosition = {local.x, local.y, localPosition.z};
}

Vector3 Rectangle::WorldPosition() const {
    if (!parent) return localPosition;
    // ToWorld asks the parent for its own WorldPosition, and so the recursion climbs to the root.
    Vector3 position = parent->ToWorld(localPosition.XY());
    position.z += localPosition.z;
    return position;
}

Vector2 Rectangle::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

std::array<Vector3, 4> Rectangle::WorldCorners() const {
    const Vector2 min = LocalBounds().Min();
    const Vector2 max = LocalBounds().Max();
    // Clockwise from the bottom left, as long as the scales are positive.
    return {ToWorld(min), ToWorld({min.x, max.y}), ToWorld(max), ToWorld({max.x, min.y})};
}

Vector3 Rectangle::ToWorld(Vector2 local) const {
    const Vector3 origin = WorldPosition();
    const Vector2 point = origin.XY() + local * WorldScale();
    return {point.x, point.y, origin.z};
}

std::optional<Vector2> Rectangle::ToLocal(Vector3 world) const {
    const Vector2 worldScale = WorldScale();
    // A rectangle flattened to nothing has no inverse, and dividing by its scale would give
    // infinities.
    if (worldScale.x == 0 || worldScale.y == 0) return std::nullopt;
    return (world.XY() - WorldPosition().XY()) / worldScale;
}

std::optional<Vector2> Rectangle::ScreenToLocal(Vector2 screenPoint, const Camera* camera) const {
    return ToLocal(ScreenToWorld(camera, screenPoint));
}

Vector2 Rectangle::AnchorPoint() const {
    // The anchor is a fraction of the parent's size: 0.5 in a parent 200 wide lies 100 from its
    // left edge.
    return parent ? parent->LocalBounds().Min() + parent->size * anchor : Vector2{};
}

bool Rectangle::IsWithin(const Rectangle& other) const {
    return this == &other || (parent && parent->IsWithin(other));
}

}  // namespace ui::canvas
