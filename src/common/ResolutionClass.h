#pragma once

namespace common {

/// The size class of a desktop display.
enum class EResolutionClass { _4K = 0, _2K = 1, _1080P = 2 };

/// A length in pixels for each size class.
struct SizeByClass {
    int on4K;
    int on2K;
    int on1080P;

    /// 0 for a number that names no class.
    int For(EResolutionClass resolutionClass) const;
};

/// The side of the main story's window. Both stories scale their text by it.
inline constexpr SizeByClass MainWindowSides{.on4K = 1920, .on2K = 1080, .on1080P = 960};

EResolutionClass ClassOfDisplay(int displayHeight);

/// Makes the window the square that `sides` gives for this display, and tells the display's class.
EResolutionClass SetSquareWindow(const SizeByClass& sides);

}  // namespace common
