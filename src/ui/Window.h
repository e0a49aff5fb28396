#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/Element.h"

namespace ui {

class Surface;

struct WindowOptions {
    std::string title;
    /// A picture's resource path.
    std::string icon;
    /// On a display, in layout pixels, and made smaller in proportion where there is no room. Off screen, in device
    /// pixels.
    int width = 960;
    int height = 960;
    bool resizable = true;

    /// The display that an off-screen window pretends to be on.
    int displayWidth = 1920;
    int displayHeight = 1080;
    float dpi = 96;
};

/// The game's one window: documents show in it, `Screen` speaks of it, and its keys and wheel go to the engine's
/// input. It needs a `Toolkit` and a running engine application.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Puts the window on the display. Doing so once the first scene has chosen its size avoids a jump.
    void Show();
    bool IsShown() const;
    /// As when the player drags the window's edge. In device pixels.
    void Resize(int width, int height);
    /// Restores the window if it is minimised, raises it and asks the window manager for the focus.
    void BringBack();

    /// Holds the root of every document.
    Element Root() const;
    /// Brings the layout up to date now rather than before the next repaint, and frees removed elements.
    void Settle();
    bool SaveScreenshot(const std::string& file);

    std::function<void(bool focused)> onFocus;
    std::function<void(bool minimized)> onMinimize;
    /// The player wants to close the window; it stays open until it is destroyed.
    std::function<void()> onClose;

    /// Calls `then` once, as soon as the next frame is on the display. Another call, or an empty `then`, replaces it.
    void AfterNextFrame(std::function<void()> then);

    Surface& Native() const { return *surface; }

private:
    std::unique_ptr<Surface> surface;
    std::function<void()> afterNextFrame;
};

}  // namespace ui
