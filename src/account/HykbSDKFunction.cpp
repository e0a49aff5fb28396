/*
 * Runs the sign-in as a chain of store answers: initialising leads to DoLogin, a login to
 * OnLoggedIn, and that to the age query, which passes or fails the player. The listeners made in
 * OnCreate bring the answers back, so they must exist before InitSDK hands them over. Each outcome
 * is written to the shared MobileSDKMgr state, and only a passed age check raises LoginFinish.
 */
#include "account/HykbSDKFunction.h"

#include "account/HykbListeners.h"
#include "engine/Application.h"

namespace account {
namespace {

constexpr auto InitFailedHint = "认证失败。请重新启动进行认证。";
constexpr auto LoginFailedHint = "登录失败。请重新登录。";
constexpr auto NotVerifiedHint = "实名认证失败。请重新启动进行认证。";
constexpr auto UnderTwelveHint = "您未满12周岁，无法进行游戏。请退出游戏。";

/// The store's age stages that matter here. Any other counts as adult.
enum AgeStage { NotVerified = -1, UnderEight = 0, FromEight = 8, FromTwelve = 12 };

platform::StoreService& Store() {
    return engine::Service<platform::StoreService>();
}

// LoginSuccess is left alone, so a player can be logged in and still be held back by the age
// check.
void FailAgeCheck(const char* hint) {
    MobileSDKMgr::State().SDKHintText = hint;
    MobileSDKMgr::State().ComplianceSuccess = false;
}

void PassAgeCheck(int fromAge) {
    engine::Log("______________HYKB Compliance Success_{}", fromAge);
    MobileSDKMgr::State().ComplianceSuccess = true;
    // Raised last, so that its handlers already see ComplianceSuccess as true.
    MobileSDKMgr::State().LoginFinish.RaiseAndClear();
}

}  // namespace

void HykbSDKFunction::OnCreate() {
    AccountComponent::OnCreate();
    MobileSDKMgr::State().IsNeedAppearLoginBtn = false;

    // Unlike our own object, this one goes with the scene.
    const AnswerRelay relay{*this, engine::App().AddObject("SignIn").Existence()};
    // The three listeners hold copies of one relay, so their answers are all dropped once the same
    // scene object has gone.
    initListener = std::make_shared<HykbInitListenerProxy>(relay);
    userListener = std::make_shared<HykbUserListenerProxy>(relay);
    extInfoListener = std::make_shared<HykbUserExtInfoListenerProxy>(relay);
}

Task<> HykbSDKFunction::Initialize() {
    co_await engine::NextFrame();
    InitSDK();
}

void HykbSDKFunction::LogOut() {
    Store().Logout();
}

Task<> HykbSDKFunction::SwitchLog() {
    // The new user comes back through the user listener just as a login does, so the age is read
    // again for that account.
    Store().SwitchAccount();
    co_return;
}

Task<> HykbSDKFunction::Login() {
    DoLogin();
    co_return;
}

void HykbSDKFunction::InitSDK() {
    Store().Initialize(applicationId, platform::ScreenOrientation::Portrait, initListener);
    Store().SetUserListener(userListener);
}

void HykbSDKFunction::DoLogin() {
    // A user kept from earlier is logged out first, so that the login does not start on top of the
    // cached one.
    if (Store().CachedUser()) Store().Logout();
    Store().Login();
}

void HykbSDKFunction::OnInitFailed() {
    MobileSDKMgr::State().SDKHintText = InitFailedHint;
}

void HykbSDKFunction::OnLoggedIn(const platform::StoreUser& user) {
    engine::Log("______________HYKB Login Success");
    MobileSDKMgr::State().LoginSuccess = true;
    // Set before the age query, so the id is in place by the time LoginFinish is raised.
    MobileSDKMgr::SetRawPlayerId(user.id);
    Store().LoadUserExtInfo(extInfoListener);
}

void HykbSDKFunction::OnLoginFailed() {
    MobileSDKMgr::State().SDKHintText = LoginFailedHint;
    engine::Log("______________HYKB Login Failed");
    MobileSDKMgr::State().LoginSuccess = false;
}

// Stages 0 and 8 fail with the under-twelve hint, 12 passes, and -1 is treated like a failed
// query. Any other value, say 16, passes as 18; that number goes only to the log.
void HykbSDKFunction::OnAgeKnown(const platform::StoreUserExtInfo& info) {
    switch (info.ageStage) {
        case NotVerified: return OnAgeUnknown();
        case UnderEight:
        case FromEight: return FailAgeCheck(UnderTwelveHint);
        case FromTwelve: return PassAgeCheck(12);
        default: return PassAgeCheck(18);
    }
}

void HykbSDKFunction::OnAgeUnknown() {
    FailAgeCheck(NotVerifiedHint);
}

}  // namespace account
