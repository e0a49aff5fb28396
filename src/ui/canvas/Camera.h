#pragma once

#include "engine/Component.h"
#include "ui/canvas/Geometry.h"

namespace ui::canvas {

/// Looks straight at the canvas plane. Screen points are pixels from the bottom left of the window.
class Camera final : public engine::Component {
public:
    /// The scene's first camera, or null.
    static Camera* Main();

    /// The world point that the bottom left of the window shows.
    Vector2 origin;
    float unitsPerPixel = 1;

private:
    void OnCreate() override;
};

// An overlay has no camera: its world is the screen.

Vector3 ScreenToWorld(const Camera* camera, Vector2 screenPoint);
Vector2 WorldToScreen(const Camera* camera, Vector3 worldPoint);

}  // namespace ui::canvas
