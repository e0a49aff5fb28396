#pragma once

#include "common/SingletonMono.h"
#include "common/StoryLanguage.h"
#include "dlc/managers/DlcPermanentData.h"

namespace dlc {

/// The second story's language, which is chosen at start-up. Its object also carries the `flowchart::Localization`.
class DlcLocalizationMgr final : public common::SingletonMono<DlcLocalizationMgr, common::StoryLanguage>,
                                 public IDlcPermanentSaveLoader {
public:
    DlcLocalizationMgr() : SingletonMono("Localization/DlcUI") {}

    /// It outlives the scene.
    static common::ELanguage& NowLanguage();
    static void SetUserLanguage(common::ELanguage /*newLanguage*/) { NowLanguage() = GetUserLanguage(); }

    /// The notification that announces a new message.
    static std::string SendMsgToastTitle();
    static std::string SendMsgToastContent();

    void InitializeUI() const;

    void Initialize() override { Adopt(NewPlayerLanguage()); }
    void Save(DlcPermanentData& settings) override { settings.language = NowLanguage(); }
    Task<> Load(DlcPermanentData& settings) override;

private:
    std::string NowLanguageCode() const override;
    void Adopt(common::ELanguage language);
};

}  // namespace dlc
