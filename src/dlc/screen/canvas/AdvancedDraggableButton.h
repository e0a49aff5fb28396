#pragma once

#include "ui/canvas/Drag.h"
#include "ui/canvas/Rectangle.h"

namespace dlc {

/// Lets the player drag a canvas element about, in front of everything else.
class AdvancedDraggableButton final : public engine::Component, public ui::canvas::DragHandler {
public:
    void Fields(auto& field) { field("returnOnDrop", returnOnDrop); }

    void OnBeginDrag(const ui::canvas::DragEvent& event) override;
    void OnDrag(const ui::canvas::DragEvent& event) override;
    void OnEndDrag(const ui::canvas::DragEvent& event) override;

    /// On release it goes back to the middle of where it came from.
    bool returnOnDrop = false;

private:
    void OnCreate() override;

    engine::Handle<ui::canvas::Rectangle> rectTransform;
    engine::Handle<ui::canvas::Rectangle> originalParent;
    /// Where in the element it is held.
    ui::canvas::Vector2 offset;
};

}  // namespace dlc
