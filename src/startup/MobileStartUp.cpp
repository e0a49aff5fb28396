#include "startup/MobileStartUp.h"

#include "account/MobileSDKMgr.h"
#include "common/IntroFade.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "startup/AndroidPermissionMgr.h"
#include "startup/StartScreenSizes.h"
#include "story/managers/GameMgr.h"
#include "ui/Document.h"

namespace startup {
namespace {

using account::MobileSDKMgr;

constexpr std::string_view PermissionShownKey = "IsFirstPermission";
constexpr TimeSpan PauseBeforeSignIn = 300ms;
/// Just under the progress at which a held load rests.
constexpr float LoadedEnough = 0.89f;

}  // namespace

std::string& MobileStartUp::SDKHintText() {
    return MobileSDKMgr::State().SDKHintText;
}

void MobileStartUp::SwitchLogin() {
    MobileSDKMgr::instance->LogOut();
    SDKSuccessParent.Hide();
    failParent.Hide();
    SDKHintText().clear();
    MobileSDKMgr::instance->SwitchLog();
}

void MobileStartUp::OnStart() {
    auto& document = *Host().Find<ui::Document>();
    document.SetLayout(ui::Template::Load(uiAsset));
    uiRoot = document.Root();
    BindVEs();
    Spawn(InitUI());
    loadedScene = engine::App().LoadSceneInBackground(story::GameMgr::SceneName);
}

void MobileStartUp::BindVEs() {
    mainLoginPanel = uiRoot.Find("MainLoginPanel");
    ageHintPanel = uiRoot.Find("AgeHintPanel");
    permissionPanel = uiRoot.Find("PermissionPanel");
    SDKSuccessParent = uiRoot.Find("SuccessParent");
    failParent = uiRoot.Find("FailParent");
    loginBtnParent = uiRoot.Find("LoginBtnParent");
    SDKHintLabel = uiRoot.Find<ui::Label>("TapSDKHintLabel");
    loadingHintLabel = uiRoot.Find<ui::Label>("LoadingHintLabel");
    ageBtn = uiRoot.Find<ui::Button>("AgeBtn");
    switchLoginBtn = uiRoot.Find<ui::Button>("ReloginBtn");
    enterBtn = uiRoot.Find<ui::Button>("EnterBtn");
    quitBtn = uiRoot.Find<ui::Button>("TapSDKQuitBtn");
    reLoginBtn = uiRoot.Find<ui::Button>("TapSDKReLoginBtn");
}

void MobileStartUp::BindBtnLogics() {
    quitBtn.OnClick(*this, [] { engine::App().RequestQuit(); });
    reLoginBtn.OnClick(*this, [this] { RetryLogin(); });
    enterBtn.OnClick(*this, [this] {
        if (loadedScene) loadedScene->AllowActivation();
    });

    ageBtn.OnClick(*this, [this] { ageHintPanel.Show(); });
    ageHintPanel.OnPointerDown(*this, [this](const ui::PointerEvent& event) {
        if (event.target == ageHintPanel || event.target.Parent() == ageHintPanel) ageHintPanel.Hide();
    });

    uiRoot.Find<ui::Button>("GoToSettingBtn").OnClick(*this, [this] {
        AndroidPermissionMgr::instance->GetPermission();
        permissionPanel.Hide();
    });
    permissionPanel.OnPointerDown(*this, [this](const ui::PointerEvent& event) {
        if (event.target == permissionPanel) permissionPanel.Hide();
    });

    switchLoginBtn.OnClick(*this, [this] { SwitchLogin(); });
    switchLoginBtn.Hide();
}

Task<> MobileStartUp::InitUI() {
    HandleResolution(uiRoot);
    HandleSizeScale(uiRoot);
    BindBtnLogics();
    permissionPanel.Hide();
    MobileSDKMgr::State().LoginFinish.Subscribe(*this, [this] { AppearPermissionInFirst(); });

    co_await engine::NextFrame();
    co_await PlayLogo();
    mainLoginPanel.Show();
    co_await engine::Delay(PauseBeforeSignIn);

    if (engine::App().isEditor) {
        permissionPanel.Show();
    } else {
        MobileSDKMgr::instance->Initialize();
    }
}

Task<> MobileStartUp::PlayLogo() {
    const ui::Element pictures = StudioLogoVE().Parent();
    const ui::Element logoBlock = pictures.Parent();
    logoBlock.Show();
    co_await common::FadeInAndOut(pictures);
    logoBlock.Hide();
}

void MobileStartUp::UpdateUI() {
    const account::SignInState& signIn = MobileSDKMgr::State();
    const bool hasFailed = !signIn.SDKHintText.empty();
    const bool mayEnter = MayEnter();

    if (hasFailed) {
        SDKHintLabel.SetText(signIn.SDKHintText);
        reLoginBtn.SetDisplayed(signIn.IsNeedReLoginBtn);
        quitBtn.SetDisplayed(!signIn.IsNeedReLoginBtn);
    }
    failParent.SetDisplayed(hasFailed && !signIn.IsNeedAppearLoginBtn);
    loginBtnParent.SetDisplayed(signIn.IsNeedAppearLoginBtn && !mayEnter);
    SDKSuccessParent.SetDisplayed(mayEnter);
    if (hasFailed || signIn.IsNeedAppearLoginBtn || mayEnter) loadingHintLabel.Hide();
}

void MobileStartUp::AppearPermissionInFirst() {
    if (engine::preferences::GetInt(PermissionShownKey) != 0) return;
    permissionPanel.Show();
    engine::preferences::SetInt(PermissionShownKey, 1);
}

void MobileStartUp::RetryLogin() {
    SDKHintText().clear();
    loadingHintLabel.Show();
    MobileSDKMgr::instance->Login();
}

bool MobileStartUp::MayEnter() const {
    const account::SignInState& signIn = MobileSDKMgr::State();
    return loadedScene && loadedScene->Progress() >= LoadedEnough && signIn.LoginSuccess && signIn.ComplianceSuccess;
}

}  // namespace startup
