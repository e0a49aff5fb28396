/*
 * Puts texts on labels, notices window resizes and runs the layer that enlarges a picture. The
 * magnifier keeps no flag of its own: whether it is open is read from its mask, which one handler
 * shows and another hides. Opening does not size the picture, so the fitting has to be run while
 * the mask is displayed, and again after a resize.
 */
#include "common/ScreenRules.h"

#include <cmath>

#include "common/PlatformTool.h"
#include "engine/Log.h"
#include "ui/Controls.h"
#include "ui/Screen.h"

namespace common {
namespace {

constexpr float MagnifiedAspect = 1.414f;

/// A side of the window in layout pixels, less a margin where there is room for one.
float RoomAlong(int screenPixels) {
    constexpr int Margin = 30;
    constexpr int TooSmallForMargin = 40;
    // A side of 1080 at a DPI scale of 1.5 gives (1080 - 30) / 1.5 = 700. A side of 40 or less is
    // used whole.
    const int room = screenPixels > TooSmallForMargin ? screenPixels - Margin : screenPixels;
    return static_cast<float>(room) / PlatformTool::NowDPIScale();
}

}  // namespace

int SmallestReadableSide(float textSize, float side) {
    // Rounded up, since a side cut down to a whole number would put the text just under the limit.
    // A text of 20 at a side of 960 needs 480.
    return static_cast<int>(std::ceil(side * SmallestTextSize / textSize));
}

void DoLocalize(const ui::Element& root, const InterfaceTexts& keyValue) {
    for (const auto& [key, text] : keyValue) {
        // An empty key is not searched for; it goes straight to the warning.
        const auto label = key.empty() ? ui::Label{} : root.TryFind(key).TryFind<ui::Label>();
        if (label) {
            label.SetText(text);
        } else {
            engine::LogWarning("Key为 {} 的本地化控件未找到！已跳过本地化！", key);  // no label has that key
        }
    }
}

bool ScreenSizeWatcher::SizeChanged() {
    const int width = ui::Screen::Width();
    const int height = ui::Screen::Height();
    // The stored size starts at 0 by 0, so the first call reports a change for any real window.
    const bool changed = width != lastScreenWidth || height != lastScreenHeight;
    lastScreenWidth = width;
    lastScreenHeight = height;
    return changed;
}

Task<> ScrollToEndAfterResize(ui::ScrollView messages) {
    co_await engine::Frames(2);
    messages.ScrollToEnd();
}

void Magnifier::Register(engine::Scope& scope, const ui::Element& bubble, ui::SpritePtr picture) const {
    ui::Element label = bubble.TryFind("OziraMessageLabel");
    if (!label) label = bubble.TryFind("PlayerMessageLabel");

    label.OnPointerDown(scope, [*this, picture = std::move(picture)](const ui::PointerEvent& event) {
        if (!event.IsLeft()) return;
        mask.Show();
        image.SetBackgroundImage(picture);
    });
}

void Magnifier::BindClosing(engine::Scope& scope) const {
    mask.Hide();
    // A press on the picture reaches its parent too.
    image.Parent().OnPointerDown(scope, [*this](const ui::PointerEvent& event) {
        if (event.IsLeft()) mask.Hide();
    });
}

void Magnifier::FitToScreen() const {
    if (!mask.Displayed()) return;
    const int width = ui::Screen::Width();
    const int height = ui::Screen::Height();
    // The shorter fit decides which side is set first. At 1920 by 1080 the height does, because
    // 1080 * 1.414 is about 1527, less than 1920.
    if (static_cast<float>(width) > static_cast<float>(height) * MagnifiedAspect) {
        image.SetHeight(RoomAlong(height));
        image.SetWidth(mask.ResolvedHeight() * MagnifiedAspect);
    } else {
        image.SetWidth(RoomAlong(width));
        image.SetHeight(mask.ResolvedWidth() / MagnifiedAspect);
    }
}

}  // namespace common
