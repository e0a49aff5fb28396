#pragma once

#include "dlc/screen/canvas/LineLink.h"
#include "engine/Event.h"

namespace dlc {

/// Hides a connector line while the pin on this object is scrolled out of its viewport.
class MaskCheck final : public engine::Component {
public:
    using VisibilityChanged = engine::Event<bool>;

    static bool IsCenterVisibleInMask(const ui::canvas::Rectangle& target, const ui::canvas::Rectangle& mask);

    engine::Handle<ui::canvas::Rectangle> viewport;
    engine::Handle<LineLink> lineLink;
    VisibilityChanged OnVisibilityChanged;

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Handle<ui::canvas::Rectangle> selfRect;
    bool lastVisibleState = true;
};

}  // namespace dlc
