/*
 * Passes authored screen settings on to the manager or screen that owns them; the commands hold no
 * state beyond their fields.
 */
#include "story/commands/ScreenCommands.h"

#include "common/PlatformTool.h"
#include "story/managers/PlayerInteractMgr.h"
#include "story/managers/TimeMgr.h"
#include "story/screen/MainUI.h"
#include "story/screen/MobileUIController.h"

namespace story {

void ToggleWarningAni::Apply() {
    PlayerInteractMgr::instance->ToggleWarningAni(targetValue);
}

void HighlightButton::Apply() {
    MobileUIController* phone = MainUI::instance->MobileUI();
    // Without the phone's controls there is nothing to highlight, and the story goes on without an
    // error.
    if (!phone) return;

    switch (buttonType) {
        case EButtonType::HRMBtn: return phone->HighlightHRMBtn();
        case EButtonType::EOGBtn: return phone->HighlightEOGBtn();
        case EButtonType::EHBtn: return phone->HighlightEHBtn();
        case EButtonType::RadioBtn: return phone->HighlightRadioBtn();
        case EButtonType::TabInput: return phone->HighlightTabInput();
    }
    // Every known button returns above, so this is reached only by a value outside the enum. A new
    // button needs its own case.
    throw std::out_of_range("buttonType");
}

void SetSkipBtn::Apply() {
    // Elsewhere the setting is dropped, not kept for later.
    if (common::PlatformTool::IsPhone()) MainUI::instance->SetSkipBtnState(state);
}

void ConfigPlayerSkip::Apply() {
    TimeMgr::instance->SetPlayerCanSkip(setValue);
}

}  // namespace story
