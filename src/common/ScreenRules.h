#pragma once

#include <stdexcept>

#include "common/Language.h"
#include "engine/Scope.h"
#include "engine/Text.h"
#include "ui/ScrollView.h"

// Small behaviours that the screens of both stories have.

namespace common {

/// Gives each text to the element named by its key or, if that shows no text itself, to the first label in it.
void DoLocalize(const ui::Element& root, const InterfaceTexts& keyValue);

/// Every T under `root` whose name contains `id`, by its name without `id`. Throws `std::invalid_argument` when two
/// come out the same.
template <class T>
std::map<std::string, T> CustomUIRootQ(const ui::Element& root, std::string_view id) {
    std::map<std::string, T> found;
    for (const T& element : root.FindAll<T>()) {
        const std::string name = element.Name();
        if (name.empty() || !engine::Contains(name, id)) continue;
        const auto [entry, isNew] = found.emplace(engine::ReplaceAll(name, id, ""), element);
        if (!isNew) throw std::invalid_argument("two elements have the key \"" + entry->first + "\"");
    }
    return found;
}

/// No text of a screen may be smaller than this, in pixels.
inline constexpr float SmallestTextSize = 10;

/// The side of the smallest window that keeps a text at `SmallestTextSize`, where the text grows in proportion to the
/// window's smaller side and is `textSize` large where that side is `side`.
int SmallestReadableSide(float textSize, float side);

/// Notices when the window has been resized.
class ScreenSizeWatcher {
public:
    /// Whether the size differs from what it was at the last call. Call it once when the screen is set up.
    bool SizeChanged();

private:
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
};

/// Scrolls to the newest message once the layout has followed a resize.
Task<> ScrollToEndAfterResize(ui::ScrollView messages);

/// The layer that shows a picture message large. It is open while its mask is displayed.
struct Magnifier {
    /// A left press on the bubble's label opens it with that picture. A bubble without such a label is left alone.
    void Register(engine::Scope& scope, const ui::Element& bubble, ui::SpritePtr picture) const;
    /// Closes it, and has a left press on the picture or beside it close it from then on.
    void BindClosing(engine::Scope& scope) const;
    /// While it is open, makes the picture as large as the window allows.
    void FitToScreen() const;

    ui::Element mask;
    ui::Element image;
};

}  // namespace common
