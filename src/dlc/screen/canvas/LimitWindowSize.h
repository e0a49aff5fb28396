#pragma once

#include "ui/canvas/Rectangle.h"

namespace dlc {

/// Takes back a change of the window's width or height that pushes two opposite markers into each other.
class LimitWindowSize final : public engine::Component {
public:
    engine::Handle<ui::canvas::Rectangle> leftLimitRT;
    engine::Handle<ui::canvas::Rectangle> rightLimitRT;
    engine::Handle<ui::canvas::Rectangle> topLimitRT;
    engine::Handle<ui::canvas::Rectangle> bottomLimitRT;

private:
    struct ScreenSize {
        int width = 0;
        int height = 0;

        static ScreenSize Now();
        bool operator==(const ScreenSize&) const = default;
    };

    void OnCreate() override;
    void OnUpdate() override;

    ScreenSize lastScreenSize;
};

}  // namespace dlc
