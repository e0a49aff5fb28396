#pragma once

#include "ui/canvas/Camera.h"
#include "ui/canvas/Rectangle.h"

/// Compares canvas rectangles as the screen shows them.
namespace dlc::IntersectChecker {

/// `cam` is null for an overlay.
ui::canvas::Bounds RectTransToScreenPos(const ui::canvas::Rectangle& rt, const ui::canvas::Camera* cam);

/// Rectangles that only touch do not overlap.
bool CheckIntersect(const ui::canvas::Rectangle& rt1, const ui::canvas::Rectangle& rt2);

}  // namespace dlc::IntersectChecker
