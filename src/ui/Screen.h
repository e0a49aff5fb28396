#pragma once

#include <string>

#include "engine/Color.h"

namespace ui {

/// The window as the game sees it. Sizes are device pixels; a layout pixel is `Dpi() / 96` of them.
/// With no window open, the answers are those of a 1920 x 1080 display at 96 DPI.
struct Screen {
    static int Width();
    static int Height();
    static float Dpi();

    /// The display that the window is on.
    static int DisplayWidth();
    static int DisplayHeight();
    static float RefreshRate();

    /// What the window is drawn with, and on, in words for a log.
    static std::string GraphicsApi();
    static std::string GraphicsDevice();

    /// Resizes the window. One that would not fit the display is made smaller, in proportion.
    static void SetResolution(int width, int height);
    /// How small the player may make the window: never smaller than it is now, where the display has made it so.
    static void SetSmallestSize(int width, int height);
    static int SmallestWidth();
    static int SmallestHeight();

    /// What shows where the layout draws nothing.
    static void SetBackgroundColor(engine::Color color);
    static engine::Color BackgroundColor();
};

}  // namespace ui
