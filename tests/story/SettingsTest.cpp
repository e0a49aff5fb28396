/*
 * Runs a whole game against settings records, skip keys and gauges, and reads the results from the
 * chat, the recorded sounds and the managers' static instances. A settings test changes sliders or
 * writes UISaveData.json while the game is down, then opens the game and checks what it took from
 * the record. Errors that a test provokes are collected with TookError right after the step that
 * logs them. The last test needs no game: it puts a bare MainUI into a sandbox and answers its
 * value events itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Json.h"
#include "story/managers/AudioMgr.h"
#include "story/managers/DailyPartMgr.h"
#include "story/managers/LocalizationMgr.h"
#include "story/screen/MainUI.h"
#include "support/Game.h"
#include "support/LogWatch.h"
#include "support/RecordingSound.h"

namespace story {
namespace {

using common::ELanguage;
using common::EPlatform;
using support::Game;

// The hour-long waits keep the chat at one greeting during a test that runs for seconds. The table
// has an English text for that greeting, so the wording in the chat tells which language is in
// force.
support::GameSetup Greeting() {
    return support::Story(R"(
blocks:
  1-1:
    - OziraMessage: {itemId: 1, messageText: 你好}
    - WaitTime: {waitHours: 1}
    - OziraMessage: {itemId: 2, messageText: later}
    - WaitTime: {waitHours: 1}
    - EndMark
)")
        .With("Localization/Story.csv", "Key,Standard,en-us\nOziraMessage.1-1.1.,你好,Hello\n");
}

// The record is written between Kill and Open, while no game is running, so the opening game is
// the one that reads it.
void OpenWithSettings(Game& game, const UISaveData& settings) {
    game.Kill();
    support::WriteFile(game.DataFolder() / "UISaveData.json", engine::ToJson(settings));
    game.Open();
}

// The three values differ, so a slider wired to the wrong volume would show. They are also exact
// in binary, which lets the floats be compared with EXPECT_EQ.
TEST(Settings, TheSlidersSetTheVolumesAndAreKept) {
    for (const auto platform : {EPlatform::PC_Windows, EPlatform::Mobile_Android}) {
        Game game{Greeting().On(platform)};
        game.Find<ui::Slider>("BGMSlider").SetValue(0.25f);
        game.Find<ui::Slider>("RadioSlider").SetValue(0.75f);
        game.Find<ui::Slider>("SoundSlider").SetValue(0.125f);
        game.Run(3s, 10);
        EXPECT_EQ(game.Sound().Volume("背景"), 0.25f);
        // This volume is read off the sound of a message, so the run before it must be long enough
        // for the greeting to arrive.
        EXPECT_EQ(game.Sound().Latest("Message")->volume, 0.125f);

        game.ReopenAfter(1s);
        game.Run(8s, 10);
        EXPECT_EQ(game.Sound().Volume("背景"), 0.25f);
        EXPECT_EQ(AudioMgr::instance->RadioVolume(), 0.75f);
        EXPECT_EQ(game.Find<ui::Slider>("SoundSlider").Value(), 0.125f);
    }
}

// The two runs add up: the music must still be silent 5 s after the reopening and be playing at 6
// s, which pins its start to within one second.
TEST(Settings, TheSavedTrackStartsOnlyAfterTheIntro) {
    Game game{Greeting()};
    game.ReopenAfter(1s);
    game.Run(5s, 30);
    EXPECT_FALSE(AudioMgr::instance->BackgroundMusic().IsPlaying());
    game.Run(1s, 30);
    EXPECT_TRUE(AudioMgr::instance->BackgroundMusic().IsPlaying());
}

TEST(Settings, TheRadioFallsSilentWithoutFocusUnlessMusicMayPlayOn) {
    Game game{Greeting()};
    for (const bool playsOn : {false, true}) {
        OpenWithSettings(game, {.IsValid = true, .isBgmPlayingInBack = playsOn});
        // With the percentage at 1 the noise is heard at 0.5 when music may play on. The same
        // setup giving 0 in the other round therefore shows that the lost focus silenced it.
        AudioMgr::instance->SetAllRadioAudioModifyVolumePercent(1);
        game.SetFocus(false);
        EXPECT_EQ(game.Sound().Volume("RadioNoise"), playsOn ? 0.5f : 0);
    }
}

// On the PC a saved en is used, while Null and the unknown 9 both give zh_CN. On Android the saved
// en is passed over and the language stays compliance.
TEST(Settings, TheLanguageComesFromTheRecordButAPhoneHasOnlyOne) {
    struct Case {
        EPlatform platform;
        ELanguage saved, loaded;
        const char *greeting, *toastTitle;
    };
    const Case cases[] = {
        {EPlatform::PC_Windows, ELanguage::en, ELanguage::en, "Hello", "Ozira: Chronode"},
        {EPlatform::PC_Windows, ELanguage::Null, ELanguage::zh_CN, "你好", "遥境来讯-Ozira"},
        {EPlatform::PC_Windows, static_cast<ELanguage>(9), ELanguage::zh_CN, "你好", "遥境来讯-Ozira"},
        {EPlatform::Mobile_Android, ELanguage::en, ELanguage::compliance, "你好", "遥境来讯"},
    };
    for (const auto [platform, saved, loaded, greeting, toastTitle] : cases) {
        Game game{Greeting().On(platform)};
        // Before any record is written, both platforms start with this language.
        EXPECT_EQ(LocalizationMgr::NowLanguage(), ELanguage::compliance);
        // The greeting is said under the first language and kept by the quit. After the opening no
        // more time is run, so the check below looks for that same message in the language of the
        // record.
        game.Run(3s, 10);
        game.Quit();

        OpenWithSettings(game, {.language = saved, .IsValid = true});
        // Of the saved values only 9 is no member of the enum. Null is a member, so it leads to
        // zh_CN without an error being expected.
        if (!engine::IsMember(saved)) {
            EXPECT_TRUE(support::TookError("there is no language 9"));
        }
        EXPECT_EQ(LocalizationMgr::NowLanguage(), loaded);
        EXPECT_EQ(LocalizationMgr::SendMsgToastTitle(), toastTitle);
        EXPECT_TRUE(game.Chat().Contains(greeting));
    }
}

TEST(Settings, ARecordWithAnUnknownFontSizeDoesNotStopTheStart) {
    Game game{Greeting()};
    OpenWithSettings(game, {.fontSize = static_cast<FontSize>(7), .IsValid = true});
    EXPECT_TRUE(support::TookError("there is no font size 7"));
    EXPECT_TRUE(game.IsLoaded());
}

// A main record with an unknown choice loses to a good backup as a whole. If the backup is absent,
// unreadable or has unknown choices too, the main record is kept with just those choices set to
// defaults. The backup is mended in the same way when the main record cannot be parsed.
TEST(Settings, AChoiceOutOfRangeGivesWayToTheBackupAndElseOnlyThatChoiceIsLost) {
    // Volumes and ending flags differ between the three records, so the file at the end shows
    // which one was used and that its other fields survived.
    const UISaveData good{.fontSize = FontSize::Large, .IsValid = true, .bgmVolume = 0.75f, .end1 = true};
    const UISaveData badSize{
        .fontSize = FontSize{99}, .IsValid = true, .bgmVolume = 0.25f, .skipButtonState = true, .end3 = true};
    const UISaveData badLook{.language = ELanguage{9},
                             .uiTheme = UITheme{5},
                             .IsValid = true,
                             .soundVolume = 0.125f,
                             .isBgmPlayingInBack = true,
                             .end2 = true};
    // The settings are taken by value, so mending a copy leaves badSize and badLook out of range
    // for the other rows.
    const auto mended = [](UISaveData settings) {
        settings.SetUnknownChoicesToDefaults();
        return engine::ToJson(settings);
    };
    struct Case {
        std::string main, backup, kept;
    };
    // In the first row the good record wins with its volume of 0.75. In the second there is no
    // backup, so the main record keeps its 0.25 and end3, and its font size alone is reset.
    const Case cases[] = {
        {engine::ToJson(badSize), engine::ToJson(good), engine::ToJson(good)},
        {engine::ToJson(badSize), "", mended(badSize)},
        {"{", engine::ToJson(badLook), mended(badLook)},
        {engine::ToJson(badSize), engine::ToJson(badLook), mended(badSize)},
        {engine::ToJson(badLook), R"({"IsValid": true, "fontSize": 1.5})", mended(badLook)},
    };
    Game game{Greeting()};
    const engine::Path file = game.DataFolder() / "UISaveData.json";
    const engine::Path backupFile = game.DataFolder() / "UISaveData_Backup.json";
    for (const auto& [main, backup, kept] : cases) {
        SCOPED_TRACE(main + "\n" + backup);
        game.Kill();
        support::WriteFile(file, main);
        // An empty backup text stands for no file. Without this removal, a backup left from the
        // round before could be picked up instead.
        std::filesystem::remove(backupFile);
        if (!backup.empty()) support::WriteFile(backupFile, backup);
        game.Open();
        game.Quit();
        EXPECT_TRUE(support::TookError("UISaveData"));
        support::TookError("");  // and the parser's own words
        // The file is compared after an open and a quit, because the chosen record must also have
        // replaced the bad one on disk.
        EXPECT_EQ(support::ReadFile(file), kept);
        game.Open();
    }
}

// The four presses share one game and depend on their order. Right Alt does nothing in the main
// story, Left Shift ends its hour and enters the daily mode, Left Shift then does nothing there,
// and Right Alt ends the daily hour so that "day" is said.
TEST(SkipKeys, LeftShiftSkipsOutsideTheDailyModeAndRightAltInsideIt) {
    using enum ui::Robot::Key;
    const auto story =
        support::Story("blocks: {1-1: [WaitTime: {waitHours: 1}, CallDailyPart]}").WithFlowchart("Daily_1-1", R"(
blocks:
  Daily_1-1: [WaitTime: {waitHours: 1}, OziraMessage: {itemId: 1, messageText: day}, WaitTime: {waitHours: 1}, EndMark]
)");
    Game game{story};
    // Gives whether the daily mode is under way and whether its message has come. The three
    // seconds after the press are far less than the hour-long waits, so a change can only come
    // from the key.
    const auto press = [&](ui::Robot::Key key) {
        game.Run(100ms);
        game.Press(key);
        game.Run(3s, 30);
        return std::pair{DailyPartMgr::instance->DailyIsUndergoing(), game.Chat().Contains("day")};
    };
    EXPECT_EQ(press(RightAlt), std::pair(false, false));
    EXPECT_EQ(press(LeftShift), std::pair(true, false));
    EXPECT_EQ(press(LeftShift), std::pair(true, false));
    EXPECT_EQ(press(RightAlt), std::pair(true, true));
}

// Oxygen has no subscriber here and water answers 1.2, so both read as 1 and log an error. Energy
// answers 0, which is a proper fraction and must not be mistaken for a missing value.
TEST(ChatScreen, ABarThatReportsNoFractionReadsAsFull) {
    support::Sandbox sandbox;
    auto& screen = sandbox.app.AddObject("Screen").Add<MainUI>();
    screen.OnGetH2OValue.Subscribe(screen, [](float& value) { value = 1.2f; });
    screen.OnGetENGValue.Subscribe(screen, [](float& value) { value = 0; });

    EXPECT_EQ(screen.GetO2Percent(), 1);
    EXPECT_EQ(screen.GetH2OPercent(), 1);
    EXPECT_EQ(screen.GetENGPercent(), 0);
    EXPECT_EQ(screen.GetRadioPinPos(), -1);
    EXPECT_TRUE(support::TookError("MainUI.GetO2Percent()未拿到合法值"));
    EXPECT_TRUE(support::TookError("MainUI.GetH2OPercent()未拿到合法值"));
}

}  // namespace
}  // namespace story
