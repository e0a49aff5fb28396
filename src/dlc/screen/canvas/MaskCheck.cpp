/*
 * Compares a pin's centre with its viewport every frame and switches the connector line through an
 * event when the answer changes.
 */
#include "dlc/screen/canvas/MaskCheck.h"

#include <utility>

namespace dlc {

using namespace ui::canvas;

void MaskCheck::OnCreate() {
    selfRect = Host().Find<Rectangle>();
    OnVisibilityChanged.Subscribe(*this, [this](bool visible) {
        if (visible) {
            lineLink->StartDrawLine();
        } else {
            lineLink->StopDrawLine();
        }
    });
}

void MaskCheck::OnUpdate() {
    if (!viewport || !selfRect) return;
    const bool visible = IsCenterVisibleInMask(*selfRect, *viewport);
    // The state starts as true, so a pin that is out of view at first raises the event on the
    // first check, and one in view raises nothing.
    if (std::exchange(lastVisibleState, visible) != visible) OnVisibilityChanged.Raise(visible);
}

bool MaskCheck::IsCenterVisibleInMask(const Rectangle& target, const Rectangle& mask) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = mask.WorldCorners();
    // Only the centre counts: a pin cut in half by the edge is hidden once its middle has passed
    // it.
    const Vector3 centre = target.ToWorld(target.LocalBounds().Centre());
    return Bounds::Between(bottomLeft.XY(), topRight.XY()).Contains(centre.XY());
}

}  // namespace dlc
