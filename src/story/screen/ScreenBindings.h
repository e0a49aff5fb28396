#pragma once

#include <array>
#include <optional>

#include "story/screen/MainUI.h"

// What the desktop's and the phone's controllers do alike. Their layouts give these elements the same names.

namespace story {

/// Fills in the facade's chat and choice windows, heart-rate label, magnifier, intro title, volume sliders and device
/// buttons, and closes the magnifier, which a press on it closes from then on.
void BindSharedElements(MainUI& screen, const ui::Element& root);

enum class BarAxis { Horizontal, Vertical };

/// Has the three bars show and report their fractions. A full one is `fullPercent` of its parent.
void BindResourceBars(MainUI& screen, const ui::Element& root, BarAxis axis, float fullPercent);

/// Starts the two cardiograms, the typing dots and the timer, in place of any before. Only the beating one shows.
void StartAnimators(MainUI& screen, const ui::Element& root, UITheme theme);
/// Adds the warning's animator, at rest.
void AddWarningAnimator(MainUI& screen, const ui::Element& root, UITheme theme);
/// Adds the four switches, with only the heart-rate monitor on.
void AddDeviceSwitches(MainUI& screen, const ui::Element& root, UITheme theme);
/// Dims the switches that the story has banned. They still take a click, which their devices then ignore.
/// Asked every frame, it touches a switch only when its ban has changed.
class BannedSwitchDimmer {
public:
    void DimBannedSwitches(const MainUI& screen);

private:
    /// Whether each of the EOG, EH and radio switches was last shown as allowed.
    std::array<std::optional<bool>, 3> shownAllowed;
};

/// A left press (or a touch) on the panel itself, and not on what is in it, hides it.
void CloseOnBackdropPress(engine::Scope& scope, const ui::Element& panel);

}  // namespace story
