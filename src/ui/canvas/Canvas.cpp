/*
 * Compares the pointer's button with its state at the last update and calls Press, Release or,
 * when nothing changed, Move. Press remembers the rectangle that was hit, and the nearest
 * DragHandler from there upwards receives the drag.
 */
#include "ui/canvas/Canvas.h"

#include <utility>

#include "engine/Input.h"
#include "ui/Screen.h"

namespace ui::canvas {
namespace {

/// How far a pressed pointer moves, in pixels, before that is a drag and not a shaky click.
constexpr float DragThreshold = 10;

// The last hit in depth-first order wins, so children beat their parent and later siblings earlier
// ones. Children are tested even where they stick out of their parent.
Rectangle* FrontmostAt(Rectangle& root, Vector3 worldPoint) {
    Rectangle* frontmost = nullptr;
    if (const auto local = root.ToLocal(worldPoint); local && root.LocalBounds().Contains(*local)) frontmost = &root;
    for (Rectangle* child : root.Children()) {
        if (Rectangle* hit = FrontmostAt(*child, worldPoint)) frontmost = hit;
    }
    return frontmost;
}

}  // namespace

Vector2 PointerPosition() {
    const engine::Pointer pointer = engine::PointerState();
    // Flips y to count from the bottom: in a window 960 high, 100 from the top becomes 860.
    return {pointer.x, static_cast<float>(Screen::Height()) - pointer.y};
}

void Canvas::OnUpdate() {
    const DragEvent event{PointerPosition(), EventCamera()};
    const bool isDown = engine::PointerState().isDown;
    // Move also runs while the button is up, but then nothing is pressed and there is no handler.
    if (std::exchange(wasDown, isDown) == isDown) {
        Move(event);
    } else if (isDown) {
        Press(event);
    } else {
        Release(event);
    }
}

void Canvas::Press(const DragEvent& event) {
    auto* root = Host().Find<Rectangle>();
    Rectangle* hit = root ? FrontmostAt(*root, ScreenToWorld(event.pressCamera, event.position)) : nullptr;
    // A canvas within this one serves its own rectangles.
    pressed = hit && hit->FindUpwards<Canvas>() == this ? hit : nullptr;
    lastPosition = event.position;
}

void Canvas::Move(const DragEvent& event) {
    if (!Handler() || event.position == lastPosition) return;
    if (!dragging) {
        // lastPosition stays at the press until the threshold is reached, so slow movement adds
        // up: two steps of 6 pixels one way make 12 and begin the drag.
        if (Length(event.position - lastPosition) < DragThreshold) return;
        dragging = true;
        Handler()->OnBeginDrag({lastPosition, event.pressCamera});
    }
    lastPosition = event.position;
    // Looked up afresh, as OnBeginDrag may have changed the tree.
    if (DragHandler* handler = Handler()) handler->OnDrag(event);
}

void Canvas::Release(const DragEvent& event) {
    if (std::exchange(dragging, false) && Handler()) Handler()->OnEndDrag(event);
    pressed = nullptr;
}

DragHandler* Canvas::Handler() const {
    return pressed ? pressed->FindUpwards<DragHandler>() : nullptr;
}

}  // namespace ui::canvas
