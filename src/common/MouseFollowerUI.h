#pragma once

#include "ui/canvas/Image.h"
#include "ui/canvas/Rectangle.h"

namespace common {

/// Keeps the canvas image on its object under the pointer.
class MouseFollowerUI final : public engine::Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Handle<ui::canvas::Image> image;
    engine::Handle<ui::canvas::Rectangle> rectTransform;
};

}  // namespace common
