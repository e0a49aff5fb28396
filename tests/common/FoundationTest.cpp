#include <gtest/gtest.h>

#include "common/AndroidNotifications.h"
#include "common/ResMgr.h"
#include "common/SingletonMono.h"
#include "engine/Audio.h"
#include "support/LogWatch.h"
#include "support/Sandbox.h"

namespace common {
namespace {

struct Keeper : SingletonMono<Keeper> {};

TEST(SingletonMono, TheFirstOfASceneIsTheInstance) {
    support::Sandbox sandbox;
    sandbox.app.DefineScene("Twins", {[](engine::Application& app) {
                                app.AddObject("First").Add<Keeper>();
                                app.AddObject("Second").Add<Keeper>();
                            }});
    sandbox.app.DefineScene("Empty", {[](engine::Application&) {}});

    for (int load = 1; load <= 2; ++load) {
        sandbox.app.OpenScene("Twins");
        EXPECT_EQ(Keeper::instance->Host().Name(), "First");
        // Each load of the scene has one Keeper too many and adds one warning. The count covers
        // both loads, so it is 1 after the first and 2 after the second.
        EXPECT_EQ(support::TestLog().Count(engine::LogLevel::Warning, "上已存在重复的单例：T"), load);
    }
    sandbox.app.OpenScene("Empty");
    // The old instance went away with its scene and must not be left behind as a dangling pointer.
    EXPECT_EQ(Keeper::GetInstance(), nullptr);
}

// Having Instantiate is what makes this a template for the loader, which then hands out copies.
struct Stencil {
    void Fields(auto& field) { field("size", size); }
    std::unique_ptr<Stencil> Instantiate() const { return std::make_unique<Stencil>(*this); }

    int size = 0;
};

// Writes through a reference after a wait, so the caller's variable has to outlive the task. In
// the test below, the scope is declared after it and is gone first.
Task<> LoadSizeLater(int& size) {
    size = (co_await ResMgr::LoadAsync<Stencil>("Stencil"))->size;
}

TEST(ResMgr, CopiesTemplatesAndSharesAllElse) {
    support::Sandbox sandbox;
    sandbox.AddResource("Stencil.yaml", "size: 3");
    sandbox.AddResource("Note.txt", "hello");

    EXPECT_NE(ResMgr::Load<Stencil>("Stencil"), ResMgr::Load<Stencil>("Stencil"));
    EXPECT_EQ(ResMgr::LoadDefault<Stencil>("Stencil"), ResMgr::LoadDefault<Stencil>("Stencil"));
    EXPECT_EQ(ResMgr::Load<engine::TextAsset>("Note"), ResMgr::Load<engine::TextAsset>("Note"));
    EXPECT_FALSE(ResMgr::Load<Stencil>("Missing"));
    // A resource of another kind gives null, just as a missing one does, and does not throw.
    EXPECT_FALSE(ResMgr::Load<engine::AudioClip>("Note"));
    // The path leaves the resource folder and comes back to the same Note. The file does exist, so
    // null shows that paths leading outside are refused.
    EXPECT_FALSE(ResMgr::Load<engine::TextAsset>("../" + sandbox.resources.Path().filename().string() + "/Note"));

    int size = 0;
    const engine::Scope scope;
    scope.Spawn(LoadSizeLater(size));
    // A load never finishes within the call that starts it. The value arrives with the next frame.
    EXPECT_EQ(size, 0);
    sandbox.Frames();
    EXPECT_EQ(size, 3);
}

TEST(Notifications, AFailureNeverReachesTheCaller) {
    struct Broken : INotifications {
        void AddNotification(std::string_view title, std::string_view) override {
            throw std::runtime_error(std::string{title});
        }
        void ScheduleNotification(std::string_view, std::string_view, TimeSpan delay) override {
            throw std::runtime_error(delay.ToString());
        }
        void RemoveAllNotifications() override { throw std::runtime_error("stuck"); }
    };
    support::Sandbox sandbox;
    sandbox.app.Provide(std::make_shared<INotifications::NotificationsWrapper>(std::make_shared<Broken>()));

    ToastHelper::SendToast("hi");
    ToastHelper::ScheduleToast("hi", 90);
    ToastHelper::ClearAllToast();
    // Each thrown text shows that its call did get through to the service: the title used for a
    // toast, the 90 seconds as 00:01:30, and the removal. The errors end up in the log and not
    // with the caller.
    for (const char* failure : {"遥境来讯-Ozira", "00:01:30", "stuck"}) EXPECT_TRUE(support::TookError(failure));
}

TEST(Notifications, PreparingWaitsForTheAnswerAndAsksForExactAlarmsOnce) {
    struct Phone : platform::NotificationService {
        platform::PermissionStatus Permission() const override { return answer; }
        // Saying no here gives Prepare a reason to ask for exact alarms.
        bool UsingExactScheduling() const override { return false; }
        void RequestExactScheduling() override { ++requests; }

        platform::PermissionStatus answer = platform::PermissionStatus::Pending;
        int requests = 0;
    };
    support::Sandbox sandbox;
    const auto phone = std::make_shared<Phone>();
    sandbox.app.Provide<platform::NotificationService>(phone);
    AndroidNotifications notifications;
    const engine::Scope scope;

    scope.Spawn(notifications.Prepare());
    sandbox.Frames(3);
    // As long as the answer is pending, no number of frames completes the preparation. A refusal
    // is an answer too and does complete it.
    EXPECT_FALSE(notifications.IsInitialized());
    phone->answer = platform::PermissionStatus::Denied;
    sandbox.Frames();
    EXPECT_TRUE(notifications.IsInitialized());
    scope.Spawn(notifications.Prepare());
    // The second Prepare finds the work done and asks for nothing more.
    EXPECT_EQ(phone->requests, 1);
}

}  // namespace
}  // namespace common
