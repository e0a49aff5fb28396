#pragma once

#include "ui/canvas/Geometry.h"

namespace ui::canvas {

class Camera;

struct DragEvent {
    /// The pointer, as a screen point.
    Vector2 position;
    /// The camera through which the press was seen; null on an overlay.
    const Camera* pressCamera = nullptr;
};

/// For a component whose object can be dragged. A drag begins when the pointer, pressed on the object, has moved.
class DragHandler {
public:
    virtual void OnBeginDrag(const DragEvent& event) = 0;
    virtual void OnDrag(const DragEvent& event) = 0;
    virtual void OnEndDrag(const DragEvent& event) = 0;

protected:
    ~DragHandler() = default;
};

}  // namespace ui::canvas
