/*
 * Checks what story commands do to devices, supplies, music and screen. A table pairs commands
 * with a check, and one parameterised test runs every row on desktop and phone, live and replayed
 * by a reopening, then reopens the game and checks again. The separate tests cover a highlight
 * that comes and goes, the gradual move of the energy bar, music that cannot be found, and the
 * validity check that a command makes without a running game.
 */
#include <gtest/gtest.h>

#include "flowchart/Flowchart.h"
#include "story/commands/StoryCommands.h"
#include "story/managers/AudioMgr.h"
#include "story/managers/PlayerInteractMgr.h"
#include "story/managers/PlayerResMgr.h"
#include "story/managers/TimeMgr.h"
#include "story/screen/MainUI.h"
#include "support/Game.h"
#include "support/LogWatch.h"
#include "support/RecordingSound.h"

namespace story {
namespace {

using common::EPlatform;
using support::Game;

/// The commands come ten seconds in, after the intro, and are followed by a long wait.
support::GameSetup TenSecondsIn(std::string_view commands) {
    // The leading wait puts the commands between the start and the eleventh second. Running eleven
    // seconds therefore executes them live, while a reopening after eleven seconds has to replay
    // them.
    return support::Story(fmt::format(R"(
blocks:
  1-1: [WaitTime: {{waitSeconds: 10}}, {}, WaitTime: {{waitHours: 9}}, EndMark]
)",
                                      commands));
}

PlayerInteractMgr& Devices() {
    return *PlayerInteractMgr::instance;
}

PlayerResMgr& Supplies() {
    return *PlayerResMgr::instance;
}

// One row of the table. The check is a plain function pointer, so its lambda cannot capture and
// reaches the state through the Game or the singletons.
struct Effect {
    const char* name;
    const char* commands;
    void (*check)(Game&);
};

// GoogleTest finds this function by argument-dependent lookup and prints the name of the row
// instead of the bytes of the struct.
void PrintTo(const Effect& effect, std::ostream* stream) {
    *stream << effect.name;
}

void ExpectAllowed(bool eh, bool eog, bool radio) {
    EXPECT_EQ(Devices().EHCanInteract(), eh);
    EXPECT_EQ(Devices().EOGCanInteract(), eog);
    EXPECT_EQ(Devices().RadioCanInteract(), radio);
}

// Compares the manager's state with the lever on screen as well, since a command has to move both.
void ExpectSwitches(bool eh, bool radio) {
    EXPECT_EQ(Devices().EHIsOpen(), eh);
    EXPECT_EQ(MainUI::instance->EHAni->State(), eh);
    EXPECT_EQ(Devices().RadioIsOpen(), radio);
    EXPECT_EQ(MainUI::instance->RadioAni->State(), radio);
}

// The command strings are pasted into a YAML list, so commas separate the commands, and one
// without braces runs on its defaults. SetEHValue alone, for instance, switches off. A radio that
// was not activated ignores SetRadioValue.
const Effect Effects[] = {
    {"AllowEH", "ActivateEH, ActivateEOG, BanEOGControl", [](Game&) { ExpectAllowed(true, false, false); }},
    {"AllowEOG", "ActivateEOG, ActivateRadio, BanRadioControl", [](Game&) { ExpectAllowed(false, true, false); }},
    {"AllowRadio", "ActivateRadio, ActivateEH, BanEHControl", [](Game&) { ExpectAllowed(false, false, true); }},
    {"SetSwitchesObeyBans", "ActivateEH, SetEHValue: {setValue: true}, SetRadioValue: {setValue: true}",
     [](Game&) { ExpectSwitches(true, false); }},
    {"SecondChangeOfASwitch",
     "ActivateEH, ActivateRadio, SetEHValue: {setValue: true}, SetEHValue, SetRadioValue: {setValue: true}",
     [](Game&) { ExpectSwitches(false, true); }},
    {"HeartRate", "SetHeartRate: {targetLevel: Base_126}", [](Game&) { EXPECT_NEAR(Supplies().HeartRate(), 126, 3); }},
    {"HeartStops", "SetHeartRate", [](Game& game) { EXPECT_EQ(game.Find<ui::Label>("HRNum").Text(), "0"); }},
    {"OxygenUse", "SetO2ConsumeFactor: {targetValue: 2.5}",
     [](Game&) { EXPECT_EQ(Supplies().O2ConsumeFactor(), 2.5); }},
    {"Energy", "SetENGRes: {minusValue: 25}, SetENGRes: {minusValue: 50, duration: 2}",
     [](Game&) {
         // 100 - 25 - 50 leaves 25. The two-second change is over by the time of the check.
         EXPECT_NEAR(Supplies().ENGValue(), 25, 0.01);
         // A full store fills 0.4 of the bar's scale, so 25 of 100 shows as 0.1.
         EXPECT_NEAR(MainUI::instance->GetENGPercent(), 0.1, 0.006);
     }},
    {"EnergyRunsOut", "SetENGRes: {minusValue: 90}, SetENGRes: {minusValue: 90}",
     [](Game&) { EXPECT_EQ(Supplies().ENGValue(), 0); }},
    {"ClampUpAndDown", "ClampO2Res: {minValue: 90000, maxValue: 99000}, ClampWaterRes: {minValue: 10, maxValue: 50}",
     [](Game&) {
         // Oxygen starts below the range and is raised to the minimum, while water starts above it
         // and is cut to the maximum. Breathing goes on at one a second, about 18 units by the
         // second check, hence the tolerance of 30.
         EXPECT_NEAR(Supplies().O2Value(), 90000, 30);
         EXPECT_FLOAT_EQ(Supplies().H2OValue(), 50);
     }},
    {"Music", "ChangeBGMusic: {musicId: 远行}, ChangeBGMusic: {musicId: 归途}",
     [](Game& game) {
         EXPECT_EQ(game.Sound().Volume("归途"), 0.5f);
         EXPECT_EQ(game.Sound().Volume("背景"), 0);
     }},
    {"RadioMusic",
     "ActivateRadio, SetRadioValue: {setValue: true}, EnableRadioMusic: {musicId: 远行, initQuality: 0.8},"
     "ChangeRadioMusic: {musicId: 电台}",
     [](Game& game) {
         // The new track keeps the tuning of the old one: quality 0.8 of the volume 0.5 gives 0.4
         // to the music and leaves 0.1 to the noise.
         EXPECT_NEAR(game.Sound().Volume("电台"), 0.4, 0.001);
         EXPECT_NEAR(game.Sound().Volume("RadioNoise"), 0.1, 0.001);
         EXPECT_EQ(game.Sound().Volume("背景"), 0);
     }},
    {"RadioMusicEnds",
     "ActivateRadio, SetRadioValue: {setValue: true}, EnableRadioMusic: {musicId: 电台}, DisableRadioMusic",
     [](Game& game) {
         EXPECT_EQ(game.Sound().Volume("电台"), 0);
         // With no music to share with, the noise takes the whole volume.
         EXPECT_EQ(game.Sound().Volume("RadioNoise"), 0.5f);
     }},
    {"Warning", "ToggleWarningAni: {targetValue: true}",
     [](Game&) { EXPECT_EQ(MainUI::instance->WarningIsOn(), common::PlatformTool::IsDesktop()); }},
    {"WarningOnAndOff", "ToggleWarningAni: {targetValue: true}, ToggleWarningAni",
     [](Game&) { EXPECT_FALSE(MainUI::instance->WarningIsOn()); }},
    {"SkipButton", "SetSkipBtn: {state: true}",
     [](Game&) {
         // The same command gives a button on the phone and none on the desktop, and the screen
         // has to agree with the stored state.
         EXPECT_EQ(MainUI::instance->SkipBtnState(), common::PlatformTool::IsPhone());
         EXPECT_EQ(MainUI::instance->SkipButton.IsShown(), common::PlatformTool::IsPhone());
     }},
    {"NoSkipping", "ConfigPlayerSkip: {setValue: false}",
     [](Game&) { EXPECT_FALSE(TimeMgr::instance->PlayerCanSkip()); }},
};

class EffectCommands : public testing::TestWithParam<Effect> {};

TEST_P(EffectCommands, DoTheSameLiveAndReplayedAndLastThroughAReopening) {
    const auto settleAndCheck = [](Game& game) {
        // Eight seconds let switch animations, fades and timed changes finish before the check.
        game.Run(8s, 10);
        GetParam().check(game);
    };
    for (const auto platform : {EPlatform::PC_Windows, EPlatform::Mobile_Android}) {
        for (const bool replayed : {false, true}) {
            SCOPED_TRACE(engine::NameOf(platform) + (replayed ? ", replayed" : ", live"));
            Game game{TenSecondsIn(GetParam().commands).On(platform)};
            replayed ? game.ReopenAfter(11s) : game.Run(11s, 10);
            settleAndCheck(game);

            // This reopening comes after the commands have run, so it tests that their effects
            // were saved or are rebuilt.
            game.ReopenAfter(1s);
            settleAndCheck(game);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, EffectCommands, testing::ValuesIn(Effects));

TEST(EffectCommand, AHighlightPulsesOnThePhoneAndIsNothingOnTheDesktop) {
    const auto story = TenSecondsIn("HighlightButton: {buttonType: EOGBtn}");
    for (const bool replayed : {false, true}) {
        Game game{story.OnPhone()};
        replayed ? game.ReopenAfter(11s) : game.Run(11s, 10);
        // Waits for a dimmed moment, because a pulse also passes through full opacity and a single
        // look could miss it.
        EXPECT_TRUE(game.RunUntil([&] { return game.Find("PlusToggleBtn").Tint().a < 0.6; }, 2s));
    }
    // There is no expectation here: the desktop story just has to run past the command.
    Game{story}.Run(11s, 10);
}

TEST(EffectCommand, TheEnergyBarFollowsOverTheDuration) {
    Game game{
        support::Story("blocks: {1-1: [SetENGRes: {minusValue: 50, duration: 4}, WaitTime: {waitHours: 1}, EndMark]}")};
    // The real value drops at once: 50 of 100 is 0.2 on the bar's scale.
    EXPECT_FLOAT_EQ(Supplies().ENGRealPercent(), 0.2f);
    game.Run(2s);
    // Two of the four seconds have passed, so the bar is halfway from 0.4 to 0.2.
    EXPECT_NEAR(MainUI::instance->GetENGPercent(), 0.3, 0.003);
}

TEST(EffectCommand, MissingMusicIsAnErrorAndTheStoryGoesOn) {
    Game game{
        TenSecondsIn("EnableRadioMusic: {musicId: 电台}, EnableRadioMusic, EnableRadioMusic: {musicId: gone},"
                     "ChangeRadioMusic: {musicId: ../Sounds/Message}, ActivateEOG")};
    // Only the first music command is valid. The three after it must leave its clip in place, and
    // ActivateEOG at the end proves that the story got past them.
    game.Run(11s, 10);
    for (const char* error : {"配置的音乐ID为空", "传入的音乐资源ID不存在", "配置有误，找不到对应ID的音乐资源"}) {
        EXPECT_TRUE(support::TookError(error));
    }
    EXPECT_EQ(AudioMgr::instance->RadioMusic().Clip()->name, "电台");
    EXPECT_TRUE(Devices().EOGCanInteract());
}

TEST(EffectCommand, TheCheckNamesWhatIsWrong) {
    struct Case {
        const char* command;
        const char* error;
    };
    // The element type is deduced from the first entry, which names Case; the bare braces after it
    // convert to that type.
    for (const auto [command, error] : {Case{"ClampO2Res: {minValue: 2, maxValue: 1}", "最大值不能小于最小值"},
                                        {"ChangeBGMusic", "音乐索引ID为空"},
                                        {"ChangeRadioMusic: {musicId: gone}", "找不到对应ID的音乐资源"},
                                        {"EnableRadioMusic: {musicId: gone}", "请检查！ID为：gone"}}) {
        support::Sandbox sandbox;
        sandbox.AddResource("Chart.yaml", fmt::format("blocks: {{a: [{}, EndMark]}}", command));
        const auto chart = flowchart::Flowchart::Load("Chart", StoryCommands());
        // The chart is loaded without a Game. The command under test stands first in its block,
        // and its check must both return false and log the reason.
        EXPECT_FALSE(chart->FindBlock("a")->Commands().front()->CheckValid()) << command;
        EXPECT_TRUE(support::TookError(error));
    }
}

}  // namespace
}  // namespace story
