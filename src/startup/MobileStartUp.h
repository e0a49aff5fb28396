#pragma once

#include <memory>
#include <string>

#include "common/SingletonMono.h"
#include "engine/Scene.h"
#include "ui/Controls.h"

namespace startup {

/// The phone's start screen: the logo, the outcome of the sign-in, and the way into the story, which loads
/// meanwhile. It needs a `ui::Document` on its own object.
class MobileStartUp final : public common::SingletonMono<MobileStartUp> {
public:
    void Fields(auto& field) { field("uiAsset", uiAsset); }

    /// Why the sign-in failed; the screen shows it while it is not empty.
    static std::string& SDKHintText();

    ui::Element StudioLogoVE() const { return uiRoot.Find("StudioLogo"); }
    ui::Element VastraTitleVE() const { return uiRoot.Find("VastraTitle"); }

    /// Logs out and signs in with another account.
    void SwitchLogin();

private:
    void OnStart() override;
    void OnUpdate() override { UpdateUI(); }

    void BindVEs();
    void BindBtnLogics();
    Task<> InitUI();
    Task<> PlayLogo();
    void UpdateUI();
    void AppearPermissionInFirst();
    void RetryLogin();
    bool MayEnter() const;

    std::string uiAsset = "Layouts/Start/StartScreen";
    std::shared_ptr<engine::SceneLoad> loadedScene;

    ui::Element uiRoot;
    ui::Element mainLoginPanel;
    ui::Element ageHintPanel;
    ui::Element permissionPanel;
    ui::Element SDKSuccessParent;
    ui::Element failParent;
    ui::Element loginBtnParent;
    ui::Label SDKHintLabel;
    ui::Label loadingHintLabel;
    ui::Button ageBtn;
    ui::Button switchLoginBtn;
    ui::Button enterBtn;
    ui::Button quitBtn;
    ui::Button reLoginBtn;
};

}  // namespace startup
