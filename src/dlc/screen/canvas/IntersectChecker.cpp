/*
 * Turns rectangles into boxes on the screen and tests whether two such boxes overlap.
 */
#include "dlc/screen/canvas/IntersectChecker.h"

namespace dlc::IntersectChecker {

using namespace ui::canvas;

Bounds RectTransToScreenPos(const Rectangle& rt, const Camera* cam) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rt.WorldCorners();
    // Two opposite corners span the whole box only while the rectangle is not rotated.
    return Bounds::Between(WorldToScreen(cam, bottomLeft), WorldToScreen(cam, topRight));
}

bool CheckIntersect(const Rectangle& rt1, const Rectangle& rt2) {
    const Bounds a = RectTransToScreenPos(rt1, nullptr);
    const Bounds b = RectTransToScreenPos(rt2, nullptr);
    // Spans 0 to 10 and 10 to 20 fail on 10 < 10.
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}

}  // namespace dlc::IntersectChecker
