/*
 * Plays the start screen of a simulated phone, from the logo and sign-in to permissions and the
 * player's saves. Phone writes the store's settings into the scene file, and these decide who
 * signs in and what fails. Tests then let SignInTime pass before they touch the screen, and
 * EnterStory carries on into the game scene. The save tests reopen the same game, so files written
 * by one session are found by the next.
 */
#include <gmock/gmock.h>

#include "account/MobileSDKMgr.h"
#include "support/Game.h"
#include "support/LogWatch.h"
#include "support/RecordingAndroidBridge.h"
#include "support/RecordingNotifications.h"
#include "ui/Controls.h"

namespace {

using support::Game;
using testing::ElementsAre;
using testing::IsEmpty;

// Long enough for the logo, which the first test finds gone after 1250 + 1400 = 2650 ms.
constexpr TimeSpan SignInTime = 3s;

// The second option leads back to its own block, so the story never runs out of things to ask.
constexpr auto Greeting = R"(
blocks:
  1-1:
    - OziraMessage: {itemId: 1, messageText: Hello.}
    - PlayerChoice: {itemId: 2, text: Hi, targetBlock: wait}
  wait:
    - OziraMessage: {itemId: 3, messageText: Wait for me.}
    - PlayerChoice: {itemId: 4, text: I will, targetBlock: wait}
)";

/// A phone at its start screen, whose store has these settings.
support::GameSetup Phone(std::string_view store = "userId: abc") {
    auto setup = support::Story(Greeting).OnPhone();
    setup.scene = "StartScene";
    // Doubled braces print as single ones: "ageStage: 12" gives "LocalStore: {ageStage: 12}".
    return setup.With("Scenes/StartScene.yaml", fmt::format("LocalStore: {{{}}}", store));
}

bool Shows(const Game& game, std::string_view name) {
    return game.Find(name).IsShown();
}

// Closes an open panel by clicking beside its content.
void TapBackground(Game& game) {
    game.Hands().ClickAt({216, 900});
    game.Frames();
}

void EnterStory(Game& game) {
    game.Run(SignInTime);
    // On a device's first start the permission panel is open and has to be closed before the
    // button can be clicked. On later starts the tap has no panel to close.
    TapBackground(game);
    game.Click("EnterBtn");
    ASSERT_TRUE(game.RunUntil([&] { return game.App().SceneName() == "GameScene" && game.IsLoaded(); }));
}

TEST(StartScreen, ShowsTheLogoAndSignsInAndWaitsForTheEnterButton) {
    Game game{Phone()};
    game.Run(1250ms);
    EXPECT_TRUE(Shows(game, "StudioLogo"));
    EXPECT_EQ(game.Find("StudioLogo").Parent().Opacity(), 1);
    EXPECT_FALSE(Shows(game, "MainLoginPanel"));

    game.Run(1400ms);
    EXPECT_FALSE(Shows(game, "StudioLogo"));
    EXPECT_TRUE(Shows(game, "LoadingHintLabel"));
    EXPECT_FALSE(Shows(game, "EnterBtn"));

    // Even after this long wait the scene is unchanged, as only the button leads on.
    game.Run(10s);
    EXPECT_FALSE(Shows(game, "LoadingHintLabel"));
    EXPECT_FALSE(Shows(game, "ReloginBtn"));
    EXPECT_EQ(game.App().SceneName(), "StartScene");

    EnterStory(game);
    EXPECT_TRUE(game.RunUntil([&] { return game.Chat().Contains("Hello."); }));
}

TEST(StartScreen, AFailureShowsItsHintAndOffersOnlyToQuit) {
    struct Case {
        std::string_view store;
        std::string_view hint;
    };
    // A stage of -1 gives the same hint as a failed ExtInfo step, while 0 and 8 count as known
    // ages below twelve.
    for (const auto& [store, hint] : {
             Case{"failAt: Initialize", "认证失败。请重新启动进行认证。"},
             {"failAt: Login", "登录失败。请重新登录。"},
             {"failAt: ExtInfo", "实名认证失败。请重新启动进行认证。"},
             {"ageStage: -1", "实名认证失败。请重新启动进行认证。"},
             {"ageStage: 0", "您未满12周岁，无法进行游戏。请退出游戏。"},
             {"ageStage: 8", "您未满12周岁，无法进行游戏。请退出游戏。"},
         }) {
        SCOPED_TRACE(store);
        Game game{Phone(store)};
        game.Run(SignInTime);

        EXPECT_EQ(game.Find<ui::Label>("TapSDKHintLabel").Text(), hint);
        // The retry button stays hidden too, since IsNeedReLoginBtn is not set here.
        for (const auto* name : {"EnterBtn", "LoadingHintLabel", "PermissionPanel", "TapSDKReLoginBtn"}) {
            EXPECT_FALSE(Shows(game, name)) << name;
        }
        game.Click("TapSDKQuitBtn");
        EXPECT_TRUE(game.App().HasQuit());
    }
}

TEST(StartScreen, TwelveAndOlderMayEnter) {
    // The log names a bracket and not the age itself: 16 is logged as Success_18.
    for (const auto& [ageStage, logged] : {std::pair{12, "Success_12"}, {16, "Success_18"}, {18, "Success_18"}}) {
        SCOPED_TRACE(ageStage);
        // Without this, the Success_18 logged for 16 would also satisfy the case of 18.
        support::TestLog().Clear();
        Game game{Phone(fmt::format("ageStage: {}", ageStage))};
        game.Run(SignInTime);
        EXPECT_TRUE(Shows(game, "EnterBtn"));
        EXPECT_FALSE(Shows(game, "FailParent"));
        EXPECT_TRUE(support::Logged(logged));
    }
}

TEST(StartScreen, TheRetryButtonSignsInAgain) {
    Game game{Phone("failAt: Login")};
    // Has to be set before the sign-in fails, because it decides whether the failure offers the
    // retry button or the quit button.
    account::MobileSDKMgr::State().IsNeedReLoginBtn = true;
    game.Run(SignInTime);
    EXPECT_FALSE(Shows(game, "TapSDKQuitBtn"));

    game.Click("TapSDKReLoginBtn");
    game.Frames(3);
    // The store still fails at Login, so the first attempt and the retry log one failure each.
    EXPECT_EQ(support::TestLog().Count(engine::LogLevel::Message, "Login Failed"), 2);
    EXPECT_TRUE(Shows(game, "FailParent"));
}

TEST(StartScreen, TheAgeHintClosesFromItsFrameButNotFromItsText) {
    Game game{Phone()};
    game.Run(SignInTime);
    // Gets the permission panel of the first start out of the way.
    TapBackground(game);

    game.Click("AgeBtn");
    game.Click("AgeHintLabel");
    EXPECT_TRUE(Shows(game, "AgeHintPanel"));

    const ui::Rect frame = game.Find("AgeHintLabel").Parent().WorldRect();
    // Eight units inside the frame's left edge, which is beside the label and not on it.
    game.Hands().ClickAt({frame.x + 8, frame.Center().y});
    EXPECT_FALSE(Shows(game, "AgeHintPanel"));

    game.Click("AgeBtn");
    TapBackground(game);
    EXPECT_FALSE(Shows(game, "AgeHintPanel"));
}

TEST(Permissions, ThePanelShowsOncePerDeviceAndClosesFromItsBackground) {
    Game game{Phone()};
    game.Run(SignInTime);
    game.Click("PermissionHintLabel");
    EXPECT_TRUE(Shows(game, "PermissionPanel"));
    TapBackground(game);
    EXPECT_FALSE(Shows(game, "PermissionPanel"));
    // Closing the panel this way asks the system for nothing.
    EXPECT_THAT(game.Notifications().requests, IsEmpty());

    game.KillAndReopenAfter(1min);
    game.Run(SignInTime);
    // The button shows without a tap on the background, since no panel has come up this time.
    EXPECT_TRUE(Shows(game, "EnterBtn"));
    EXPECT_FALSE(Shows(game, "PermissionPanel"));
}

TEST(Permissions, APreparedDeviceIsOnlyAskedForNotifications) {
    Game game{Phone()};
    game.Run(SignInTime);
    game.Click("GoToSettingBtn");
    game.Frames(2);

    EXPECT_FALSE(Shows(game, "PermissionPanel"));
    EXPECT_THAT(game.Notifications().requests, ElementsAre("permission"));
    // No settings page is opened, as nothing is missing on this device.
    EXPECT_THAT(game.Android().calls, IsEmpty());
}

TEST(Permissions, WhatIsMissingIsAskedForWithoutWaitingForAnswers) {
    Game game{Phone()};
    game.Notifications().permission = platform::PermissionStatus::Pending;
    game.Notifications().exactScheduling = false;
    game.Notifications().batteryExempt = false;
    game.Run(SignInTime);
    game.Click("GoToSettingBtn");

    // No frame is run after the click, so the second request cannot have waited for an answer to
    // the first.
    EXPECT_THAT(game.Notifications().requests, ElementsAre("permission", "exact scheduling"));
    // The missing battery exemption has no request of its own; it leads to the app's page in the
    // system settings, found by its package name.
    EXPECT_THAT(game.Android().calls,
                ElementsAre("android.app.Activity.getPackageName()",
                            "android.content.Intent.<init>(android.settings.APPLICATION_DETAILS_SETTINGS)",
                            "android.net.Uri.parse(package:com.norvik.ozira)",
                            "android.content.Intent.setData(java.lang.Object)",
                            "android.app.Activity.startActivity(android.content.Intent)"));
}

TEST(Permissions, ASettingsPageThatDoesNotOpenIsOnlyAWarning) {
    Game game{Phone()};
    game.Notifications().batteryExempt = false;
    // The last step of opening the page fails, when the objects made for it already exist. Their
    // handles must be released all the same.
    game.Android().failingCall = "startActivity";
    game.Run(SignInTime);
    game.Click("GoToSettingBtn");
    game.Frames(2);

    EXPECT_TRUE(support::Warned("OpenAppDetails failed: android.app.Activity.startActivity is refused"));
    EXPECT_EQ(game.Android().LiveHandles(), 0);
    EnterStory(game);
}

void PlayOneReply(Game& game) {
    EnterStory(game);
    ASSERT_TRUE(game.RunUntil([&] { return !game.Chat().options.empty(); }));
    game.Choose("Hi");
    // Quitting only after the next message ensures that the story has gone past the reply.
    ASSERT_TRUE(game.RunUntil([&] { return game.Chat().Contains("Wait for me."); }));
    game.Quit();
}

TEST(PlayerSaves, AreNamedByThePlayerIdSoThatEachUserHasTheirOwn) {
    Game game{Phone()};
    PlayOneReply(game);
    // The id abc appears in the file names as a number, and no file goes without one.
    EXPECT_TRUE(exists(game.DataFolder() / "PlayerData193488139.json"));
    EXPECT_TRUE(exists(game.DataFolder() / "UISaveData193488139.json"));
    EXPECT_FALSE(exists(game.DataFolder() / "PlayerData.json"));

    // The new user xyz comes first and plays on the same data folder. When abc returns, the old
    // reply shows that xyz's session has not overwritten it.
    for (const auto& [user, hasReplied] : {std::pair{"xyz", false}, {"abc", true}}) {
        SCOPED_TRACE(user);
        // The scene file is read again on opening, so this signs in another user.
        support::WriteFile(game.ResourceFolder() / "Scenes/StartScene.yaml",
                           fmt::format("LocalStore: {{userId: {}}}", user));
        game.Open();
        EnterStory(game);
        EXPECT_EQ(game.Chat().Contains("Hi"), hasReplied);
        game.Quit();
    }
}

TEST(PlayerSaves, FilesNamedByTheRawIdAreTakenOverButReplaceNothing) {
    Game game{Phone()};
    PlayOneReply(game);
    const auto file = [&](const std::string& name) { return game.DataFolder() / (name + ".json"); };
    // The backups are renamed along with the records, so that none of the four is left under the
    // number to restore the chat from.
    for (const std::string record : {"PlayerData", "PlayerData_Backup", "UISaveData", "UISaveData_Backup"}) {
        rename(file(record + "193488139"), file(record + "abc"));
    }

    game.Open();
    EnterStory(game);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("Hello.", "Hi", "Wait for me."));
    // This reply is newer than the files named by the raw id. Were those taken over again on the
    // next start, it would be lost.
    game.Choose("I will");

    game.ReopenAfter(1s);
    EnterStory(game);
    EXPECT_TRUE(game.Chat().Contains("I will"));
}

TEST(PlayerSaves, ARawIdNeverLeadsOutOfTheDataFolder) {
    Game game{Phone("userId: /../../outside")};
    // With this folder in place, PlayerData/../../outside.json resolves to outside.json beside the
    // data folder, which is the file written next.
    create_directories(game.DataFolder() / "PlayerData");
    support::WriteFile(game.DataFolder().parent_path() / "outside.json", "not ours");
    PlayOneReply(game);

    // Had that file been taken over as a save, its text would now be in one of the files here. The
    // folder made above is skipped, as it cannot be read as a file.
    for (const auto& entry : std::filesystem::directory_iterator{game.DataFolder()}) {
        if (entry.is_regular_file()) {
            EXPECT_NE(support::ReadFile(entry), "not ours") << entry;
        }
    }
}

}  // namespace
