/*
 * Divides the screen's DPI by 96, so 144 gives 1.5.
 */
#include "common/PlatformTool.h"

#include "ui/Screen.h"

namespace common::PlatformTool {

float NowDPIScale() {
    constexpr float LayoutDpi = 96;
    return ui::Screen::Dpi() / LayoutDpi;
}

}  // namespace common::PlatformTool
