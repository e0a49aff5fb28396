#pragma once

#include <set>

#include "ui/canvas/Camera.h"
#include "ui/canvas/Drag.h"
#include "ui/canvas/Rectangle.h"

namespace ui::canvas {

/// A vertex attribute that shaders get only when their canvas passes it on.
enum class ShaderChannel { TexCoord1, TexCoord2, TexCoord3 };

/// The pointer as a screen point.
Vector2 PointerPosition();

/// The root of a tree of rectangles, on an object that has a `Rectangle` itself. It turns the pointer into drags.
class Canvas final : public engine::Component {
public:
    /// Null for an overlay.
    const Camera* EventCamera() const { return isOverlay ? nullptr : worldCamera.Get(); }

    bool isOverlay = true;
    engine::Handle<Camera> worldCamera;
    float scaleFactor = 1;
    std::set<ShaderChannel> extraChannels;

private:
    void OnUpdate() override;
    void Press(const DragEvent& event);
    void Move(const DragEvent& event);
    void Release(const DragEvent& event);
    DragHandler* Handler() const;

    engine::Handle<Rectangle> pressed;
    Vector2 lastPosition;
    bool wasDown = false;
    bool dragging = false;
};

}  // namespace ui::canvas
