/*
 * Sorts the desktop display into a size class by its height alone, then makes the window a square
 * whose side comes from the caller's table for that class.
 */
#include "common/ResolutionClass.h"

#include "engine/Log.h"
#include "ui/Screen.h"

namespace common {

int SizeByClass::For(EResolutionClass resolutionClass) const {
    switch (resolutionClass) {
        case EResolutionClass::_4K: return on4K;
        case EResolutionClass::_2K: return on2K;
        case EResolutionClass::_1080P: return on1080P;
    }
    return 0;
}

EResolutionClass ClassOfDisplay(int displayHeight) {
    constexpr int Tallest2K = 1950;
    constexpr int Tallest1080P = 1300;
    // Each bound belongs to the class below it: 1950 is still _2K and 1300 still _1080P. A display
    // 1440 high is _2K.
    if (displayHeight > Tallest2K) return EResolutionClass::_4K;
    return displayHeight > Tallest1080P ? EResolutionClass::_2K : EResolutionClass::_1080P;
}

EResolutionClass SetSquareWindow(const SizeByClass& sides) {
    const EResolutionClass resolutionClass = ClassOfDisplay(ui::Screen::DisplayHeight());
    const int side = sides.For(resolutionClass);
    ui::Screen::SetResolution(side, side);
    engine::Log("设定窗口分辨率为：{0}*{0}", side);  // the window's size is set
    return resolutionClass;
}

}  // namespace common
