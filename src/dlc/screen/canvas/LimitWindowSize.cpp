/*
 * Watches the window's size and, when it changes, puts back the old width or height if the markers
 * on that axis now overlap.
 */
#include "dlc/screen/canvas/LimitWindowSize.h"

#include "dlc/screen/canvas/IntersectChecker.h"
#include "ui/Screen.h"

namespace dlc {

LimitWindowSize::ScreenSize LimitWindowSize::ScreenSize::Now() {
    return {ui::Screen::Width(), ui::Screen::Height()};
}

void LimitWindowSize::OnCreate() {
    lastScreenSize = ScreenSize::Now();
}

void LimitWindowSize::OnUpdate() {
    ScreenSize size = ScreenSize::Now();
    if (size == lastScreenSize) return;

    // Each axis is judged alone: going from 1000x800 to 700x600 with only the side markers
    // overlapping gives 1000x600.
    if (IntersectChecker::CheckIntersect(*rightLimitRT, *leftLimitRT)) size.width = lastScreenSize.width;
    if (IntersectChecker::CheckIntersect(*bottomLimitRT, *topLimitRT)) size.height = lastScreenSize.height;
    ui::Screen::SetResolution(size.width, size.height);
    lastScreenSize = size;
}

}  // namespace dlc
