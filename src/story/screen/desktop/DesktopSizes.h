#pragma once

#include "story/screen/UISaveData.h"
#include "ui/Element.h"

namespace story {

class MainUI;

/// The side of the window that the desktop's sizes are given for.
inline constexpr float GameWindow_Refer_4K = 1920;

/// Sizes the texts, the panels and their corners, and gives the facade its sizes. `scale` turns the reference window's
/// pixels into layout pixels. Throws `std::out_of_range` for a number that names no font size.
void ApplyDesktopSizes(MainUI& screen, const ui::Element& root, float scale, FontSize fontSize);

/// Lets the player make the window only so small that the layout's own words stay readable: they grow with the
/// window, where the texts that the game sizes keep their size.
void LimitWindowShrinking();

/// Gives all that keeps a shape the size that goes with the window as it is now.
void FitDesktopShapes(const MainUI& screen, const ui::Element& root);

}  // namespace story
