/*
 * Makes the first camera the main one and converts points by a shift and a scale: with origin (2,
 * 3) and 0.5 units per pixel, screen (10, 20) is world (7, 13).
 */
#include "ui/canvas/Camera.h"

#include "engine/Services.h"

namespace ui::canvas {

Camera* Camera::Main() {
    return engine::Service<engine::Handle<Camera>>().Get();
}

void Camera::OnCreate() {
    if (!Main()) engine::Service<engine::Handle<Camera>>() = this;
}

Vector3 ScreenToWorld(const Camera* camera, Vector2 screenPoint) {
    const Vector2 point = camera ? camera->origin + screenPoint * camera->unitsPerPixel : screenPoint;
    return {point.x, point.y, 0};
}

Vector2 WorldToScreen(const Camera* camera, Vector3 worldPoint) {
    // Divides by unitsPerPixel, which therefore must not be 0.
    return camera ? (worldPoint.XY() - camera->origin) / camera->unitsPerPixel : worldPoint.XY();
}

}  // namespace ui::canvas
