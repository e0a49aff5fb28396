#pragma once

#include "common/SingletonMono.h"
#include "common/StoryLanguage.h"
#include "story/screen/UISaveData.h"

namespace story {

/// Holds the main story's language and keeps it in the settings. Its object also carries `flowchart::Localization`.
class LocalizationMgr final : public common::SingletonMono<LocalizationMgr, common::StoryLanguage>,
                              public IUISaveLoader {
public:
    LocalizationMgr() : SingletonMono("Localization/UI") {}

    static common::ELanguage NowLanguage() { return common::MainStoryLanguage(); }
    static void SetNowLanguage(common::ELanguage language) { common::MainStoryLanguage() = language; }
    /// Whatever the player asks for, they get `GetUserLanguage()`.
    static void SetUserLanguage(common::ELanguage /*newLanguage*/) { SetNowLanguage(GetUserLanguage()); }

    /// The notification that announces a new message.
    static std::string SendMsgToastTitle();
    static std::string SendMsgToastContent();

    /// Hands the current language's interface texts to the screen.
    void InitializeUI() const;

    void Initialize(const UISaveData* uiSaveData) override;
    void Save(UISaveData& uiSaveData) override;
    Task<> Load(UISaveData& uiSaveData) override;

private:
    std::string NowLanguageCode() const override;
};

}  // namespace story
