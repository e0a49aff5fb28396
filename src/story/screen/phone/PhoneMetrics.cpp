/*
 * Measures the screen in layout pixels by dividing its width and height by the current DPI scale,
 * one factor for both.
 */
#include "story/screen/phone/PhoneMetrics.h"

#include "common/PlatformTool.h"
#include "ui/Screen.h"

namespace story {

PhoneMetrics PhoneMetrics::OfScreen() {
    const float dpiScale = common::PlatformTool::NowDPIScale();
    return {static_cast<float>(ui::Screen::Width()) / dpiScale, static_cast<float>(ui::Screen::Height()) / dpiScale};
}

}  // namespace story
