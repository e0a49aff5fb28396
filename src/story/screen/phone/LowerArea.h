#pragma once

#include "story/screen/phone/TabLift.h"
#include "story/screen/phone/TutorialHighlights.h"

namespace story {

/// What lies under the input tab, the reply options or the device switches, and the taps that raise, lower and
/// exchange them.
class LowerArea {
public:
    LowerArea(const engine::Scope& owner, const ui::Element& root, PhoneMetrics metrics,
              TutorialHighlights& highlights);

    TabLift& Lift() { return lift; }

    /// Shows the options, or else the switches.
    void ToggleShowDownChoice(bool newValue);
    void ToggleShowDownChoice() { ToggleShowDownChoice(!downChoiceParent.Displayed()); }
    /// At 45 degrees the plus reads as a cross.
    void DoPlusBtnAni(float targetRotateDeg);

private:
    void OnInputPressed();
    void OnMessagesPressed();
    void OnPlusClicked();

    TutorialHighlights& highlights;
    const ui::Element downChoiceParent;
    const ui::Element downButtonsParent;
    const ui::Element plusToggleBtn;
    engine::Scope scope;
    engine::Scope plusToggleBtnAniTween{&scope};
    TabLift lift;
};

}  // namespace story
