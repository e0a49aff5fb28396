/*
 * Tests signing in through MobileSDKMgr against a local store that records its logins and logouts,
 * and the bridges to Android classes against a recording or logging bridge. What the store tells
 * its listener shows in the manager's state only after a frame, so the account tests take turns
 * between waiting for answers and running frames. The bridge tests need no store and build their
 * own sandbox.
 */
#include <gmock/gmock.h>

#include <thread>

#include "account/GSCSdkInterface.h"
#include "account/HykbSDKFunction.h"
#include "account/InertAdapters.h"
#include "platform/LocalStore.h"
#include "support/LogWatch.h"
#include "support/RecordingAndroidBridge.h"
#include "support/Sandbox.h"

namespace {

using account::MobileSDKMgr;
using testing::ElementsAre;

/// The local store, with the calls that change who is signed in written down.
struct WatchedStore final : platform::LocalStore {
    WatchedStore() : LocalStore({.userId = "abc"}) {}

    void SetUserListener(std::shared_ptr<platform::StoreUserListener> listener) override {
        userListener = listener;
        LocalStore::SetUserListener(listener);
    }
    void Login() override {
        calls.emplace_back("login");
        LocalStore::Login();
    }
    void Logout() override {
        calls.emplace_back("logout");
        LocalStore::Logout();
    }

    std::vector<std::string> calls;
    // Shared, so the listener can still be called after the sandbox that registered it is gone.
    std::shared_ptr<platform::StoreUserListener> userListener;
};

class Account : public testing::Test {
protected:
    Account() {
        sandbox->app.Provide<platform::StoreService>(store);
        sandbox->app.DefineScene("Next", {[](engine::Application&) {}});
        auto& object = sandbox->app.AddObject("Account");
        object.Add<MobileSDKMgr>();
        object.Add<account::TapSDKFunction>();
        object.Add<account::HykbSDKFunction>();
        object.Add<account::BiliBiliSDKFunction>();
    }

    void Settle() {
        // Waiting and frames alternate because a frame may send a request whose answer the next
        // round has to wait for.
        for (int frame = 0; frame < 6; ++frame) {
            store->WaitForAnswers();
            sandbox->Frames();
        }
    }

    void SignIn() {
        MobileSDKMgr::instance->Initialize();
        Settle();
    }

    void SwitchUserOnAnotherThread() {
        // The temporary jthread joins at the end of this statement, so the listener has returned
        // before the method does.
        std::jthread{[this] { store->userListener->OnUserSwitched({"somebody else"}); }};
    }

    static bool IsSignedIn() { return MobileSDKMgr::State().LoginSuccess && MobileSDKMgr::State().ComplianceSuccess; }

    std::optional<support::Sandbox> sandbox{std::in_place};
    std::shared_ptr<WatchedStore> store = std::make_shared<WatchedStore>();
};

TEST_F(Account, SigningInGivesThePlayerIdAndFinishesOnce) {
    const engine::Scope owner;
    std::vector<std::thread::id> finishedOn;
    MobileSDKMgr::State().LoginFinish.Subscribe(owner, [&] { finishedOn.push_back(std::this_thread::get_id()); });
    EXPECT_EQ(MobileSDKMgr::PlayerId(), "");

    SignIn();
    EXPECT_TRUE(IsSignedIn());
    EXPECT_EQ(MobileSDKMgr::RawPlayerId(), "abc");
    // The raw id is the store's user id as it stands, while the player id is a text derived from
    // it. The phone's main save file carries this same number in its name.
    EXPECT_EQ(MobileSDKMgr::PlayerId(), "193488139");

    MobileSDKMgr::instance->SwitchLog();
    EXPECT_FALSE(IsSignedIn());
    Settle();
    EXPECT_TRUE(IsSignedIn());
    // SwitchLog signed in a second time, yet LoginFinish must have fired once only, and on the
    // thread that runs the frames.
    EXPECT_THAT(finishedOn, ElementsAre(std::this_thread::get_id()));
}

TEST_F(Account, ACachedUserIsLoggedOutFirstAndTheIdOutlastsALogout) {
    SignIn();
    MobileSDKMgr::instance->Login();
    Settle();
    MobileSDKMgr::instance->LogOut();

    // SignIn gives the first login, Login with a user already present gives a logout and a login,
    // and LogOut gives the last logout.
    EXPECT_THAT(store->calls, ElementsAre("login", "logout", "login", "logout"));
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(MobileSDKMgr::PlayerId(), "193488139");
}

TEST_F(Account, AnAnswerChangesNothingUntilTheNextFrame) {
    SignIn();
    SwitchUserOnAnotherThread();
    // The listener has already returned here, but the old id holds until a frame runs.
    EXPECT_EQ(MobileSDKMgr::RawPlayerId(), "abc");
    sandbox->Frames();
    EXPECT_EQ(MobileSDKMgr::RawPlayerId(), "somebody else");
}

TEST_F(Account, AnAnswerThatComesAfterTheSceneOrTheApplicationDoesNothing) {
    SignIn();
    sandbox->app.OpenScene("Next");
    SwitchUserOnAnotherThread();
    Settle();
    // The manager is still there after the change of scene, so the unchanged id shows that the
    // answer was dropped, not that nobody was left to ask.
    EXPECT_TRUE(MobileSDKMgr::instance);
    EXPECT_EQ(MobileSDKMgr::RawPlayerId(), "abc");

    // Destroys the old application before it builds a new one, which has no account objects. The
    // store still holds the old listener, and calling it must not reach the new state.
    sandbox.emplace();
    SwitchUserOnAnotherThread();
    sandbox->Frames();
    EXPECT_EQ(MobileSDKMgr::RawPlayerId(), "");
}

TEST(StoreBridges, CallTheApplicationsClassesAndReleaseThemOnFailure) {
    support::Sandbox sandbox;
    const auto android = std::make_shared<support::RecordingAndroidBridge>();
    sandbox.app.Provide<platform::AndroidBridge>(android);

    account::GSCSdkInterface::init("merchant", "app", "server", "key", "sandbox");
    account::GSCSdkInterface::createRole("name", "id");
    android->failingCall = "login";
    EXPECT_THROW(account::GSCSdkInterface::login(), platform::AndroidError);
    EXPECT_EQ(android->LiveHandles(), 0);

    EXPECT_EQ(account::HuaweiSDKFunction::GetSDKClass(), account::HuaweiSDKFunction::GetSDKClass());
    // The fifth argument of init is not passed on, and createRole hands over the id before the
    // name. The failed login leaves no entry, and two calls of GetSDKClass construct one object.
    EXPECT_THAT(android->calls, ElementsAre("com.norvik.ozira.bilibili.GSCSdkCenter.init(merchant, app, server, key)",
                                            "com.norvik.ozira.bilibili.GSCSdkCenter.createRole(id, name)",
                                            "com.norvik.paxlink.HMSSDK.<init>()"));
}

TEST(StoreBridges, KeysStayOutOfTheLog) {
    support::Sandbox sandbox;
    sandbox.app.Provide<platform::AndroidBridge>(std::make_shared<platform::LoggingAndroidBridge>());

    account::GSCSdkInterface::init("secret", "secret", "secret", "secret", "secret");
    // Shows that the call was logged at all; without this, an empty log would pass the next check.
    EXPECT_TRUE(support::Logged("GSCSdkCenter.init"));
    EXPECT_FALSE(support::Logged("secret"));
}

}  // namespace
