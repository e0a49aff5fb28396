/*
 * Holds the second story's language in a service and applies it to the flowchart texts and the
 * interface, for new and returning players alike.
 */
#include "dlc/managers/DlcLocalizationMgr.h"

#include "dlc/screen/MainDlcUI.h"
#include "engine/Services.h"

namespace dlc {
namespace {

struct SecondStoryLanguage {
    common::ELanguage language = common::ELanguage::zh_CN;
};

}  // namespace

common::ELanguage& DlcLocalizationMgr::NowLanguage() {
    return engine::Service<SecondStoryLanguage>().language;
}

std::string DlcLocalizationMgr::NowLanguageCode() const {
    return common::LanguageCode(NowLanguage(), "compliance");
}

std::string DlcLocalizationMgr::SendMsgToastTitle() {
    return common::ToastTitle(NowLanguage());
}

std::string DlcLocalizationMgr::SendMsgToastContent() {
    return common::ToastContent(NowLanguage(), "奥兹拉");  // the heroine's name in Chinese characters
}

void DlcLocalizationMgr::InitializeUI() const {
    // Without texts the interface keeps the labels it has.
    if (const auto texts = ReadInterfaceTexts()) MainDlcUI::instance->DoUILocalize(*texts);
}

Task<> DlcLocalizationMgr::Load(DlcPermanentData& settings) {
    co_await engine::NextFrame();
    // The resolved language is written back, so the settings agree with what is applied.
    settings.language = SavedLanguage(settings.language);
    Adopt(settings.language);
}

void DlcLocalizationMgr::Adopt(common::ELanguage language) {
    // Must come first: NowLanguageCode reads this value when the texts are looked up.
    NowLanguage() = language;
    ApplyLanguage();
    InitializeUI();
}

}  // namespace dlc
