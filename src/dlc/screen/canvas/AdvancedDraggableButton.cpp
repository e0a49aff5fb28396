/*
 * Moves a canvas element with the pointer by hanging it under the canvas itself for the drag and,
 * if asked, back under its first parent afterwards.
 */
#include "dlc/screen/canvas/AdvancedDraggableButton.h"

#include "ui/canvas/Canvas.h"

namespace dlc {

using namespace ui::canvas;

void AdvancedDraggableButton::OnCreate() {
    rectTransform = Host().Find<Rectangle>();
    // Read once, so a return leads here even if an earlier drag left the element under the canvas.
    originalParent = rectTransform->Parent();
}

void AdvancedDraggableButton::OnBeginDrag(const DragEvent& event) {
    offset = rectTransform->ScreenToLocal(event.position, event.pressCamera).value_or(Vector2{});
    const Rectangle* parent = rectTransform->Parent();
    if (const Canvas* canvas = parent ? parent->FindUpwards<Canvas>() : nullptr) {
        rectTransform->SetParent(canvas->Host().Find<Rectangle>());
    }
}

void AdvancedDraggableButton::OnDrag(const DragEvent& event) {
    const Rectangle* parent = rectTransform->Parent();
    if (!parent) return;
    if (const auto pointer = parent->ScreenToLocal(event.position, event.pressCamera)) {
        // Held at (10, 5) with the pointer at (100, 50), the element goes to (90, 45).
        rectTransform->localPosition = {pointer->x - offset.x, pointer->y - offset.y, 0};
    }
}

void AdvancedDraggableButton::OnEndDrag(const DragEvent&) {
    if (!returnOnDrop) return;
    rectTransform->SetParent(originalParent.Get());
    rectTransform->localPosition = {};
}

}  // namespace dlc
