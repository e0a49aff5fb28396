/*
 * Moves the story's language between the settings record, the shared language value and the
 * screen's texts.
 */
#include "story/managers/LocalizationMgr.h"

#include "common/PlatformTool.h"
#include "story/screen/MainUI.h"

namespace story {

std::string LocalizationMgr::SendMsgToastTitle() {
    return common::ToastTitle(NowLanguage());
}

std::string LocalizationMgr::SendMsgToastContent() {
    return common::ToastContent(NowLanguage(), "Ozira");
}

std::string LocalizationMgr::NowLanguageCode() const {
    return common::LanguageCode(NowLanguage(), "Standard");
}

void LocalizationMgr::InitializeUI() const {
    // When no texts can be read, the screen keeps those it has.
    if (const auto texts = ReadInterfaceTexts()) MainUI::instance->DoUILocalize(*texts);
}

void LocalizationMgr::Initialize(const UISaveData*) {
    SetNowLanguage(NewPlayerLanguage());
    ApplyLanguage();
}

void LocalizationMgr::Save(UISaveData& uiSaveData) {
    uiSaveData.language = NowLanguage();
}

// The record is corrected too, because the settings panel is set up from it afterwards.
Task<> LocalizationMgr::Load(UISaveData& uiSaveData) {
    co_await engine::NextFrame();
    // On a phone the saved choice is ignored, and `compliance` replaces it in the record as well.
    // Elsewhere `SavedLanguage` decides what the saved value stands for. The language is set
    // before `ApplyLanguage`, as in `Initialize`.
    const bool isPhone = common::PlatformTool::IsPhone();
    uiSaveData.language = isPhone ? common::ELanguage::compliance : SavedLanguage(uiSaveData.language);
    SetNowLanguage(uiSaveData.language);
    ApplyLanguage();
}

}  // namespace story
