/*
 * Plays short YAML stories in a simulated game and checks how the switches, radio, heart monitor
 * and supplies react to presses, commands, frame rates and time spent closed. The tests build a
 * Game first, act on it or directly on the manager singletons, and read the outcome from the
 * managers, the recorded sound and the screen elements. Devices() and Supplies() look their
 * singleton up at every call, so no test holds a reference to a manager across a reopening.
 */
#include <gmock/gmock.h>

#include "engine/Json.h"
#include "story/managers/AudioMgr.h"
#include "story/managers/PlayerData.h"
#include "story/managers/PlayerInteractMgr.h"
#include "story/managers/PlayerResMgr.h"
#include "story/screen/MainUI.h"
#include "support/Game.h"
#include "support/RecordingSound.h"

namespace story {
namespace {

using support::Game;
using testing::ElementsAre;

// Runs the commands in block 1-1 and then waits ninety hours, longer than the longest absence
// tested here (eighty), so the story does not reach EndMark. Doubled braces are fmt's escape for
// the braces of the YAML.
support::GameSetup BeginningWith(std::string_view commands) {
    return support::Story(fmt::format("blocks: {{1-1: [{}, WaitTime: {{waitHours: 90}}, EndMark]}}", commands));
}

PlayerInteractMgr& Devices() {
    return *PlayerInteractMgr::instance;
}

PlayerResMgr& Supplies() {
    return *PlayerResMgr::instance;
}

TEST(Switches, APressIsAnnouncedAtOnceAndHoldsAfterItsAnimation) {
    Game game{BeginningWith("ActivateRadio")};
    game.Run(2s);
    std::vector<bool> announced;
    const engine::Scope listener;
    for (auto* event : {&Devices().OnRadioInteract, &Devices().OnEHInteract}) {
        // The callback writes through a reference, so announced is declared before listener and
        // outlives it.
        event->Subscribe(listener, [&](bool wasOpen) { announced.push_back(wasOpen); });
    }

    for (const char* name : {"EH", "RADIO", "RADIO"}) game.PressSwitch(name);  // banned, taken, too soon
    // One entry from three presses: the refused ones announce nothing. The event carries the state
    // before the press, while RadioIsOpen() turns when the animation ends.
    EXPECT_THAT(announced, ElementsAre(false));
    EXPECT_FALSE(Devices().RadioIsOpen());

    game.Run(1s);
    EXPECT_TRUE(Devices().RadioIsOpen());
    EXPECT_FALSE(Devices().EHIsOpen());
    EXPECT_EQ(game.Sound().Count("ToggleClick"), 1);
    // The open radio silences the background music and plays noise at 0.5; closing it swaps the
    // two volumes back.
    EXPECT_EQ(game.Sound().Volume("背景"), 0);
    EXPECT_EQ(game.Sound().Volume("RadioNoise"), 0.5f);
    EXPECT_TRUE(game.Find("RADIOOn2OffAni").Visible());
    EXPECT_FALSE(game.Find("RADIOOff2OnAni").Visible());
    EXPECT_GT(game.Find("RADIOOn").Tint().r, game.Find("RADIOOff").Tint().r);

    game.PressSwitch("RADIO");
    game.Run(1s);
    EXPECT_EQ(game.Sound().Volume("背景"), 0.5f);
    EXPECT_EQ(game.Sound().Volume("RadioNoise"), 0);
}

TEST(Switches, ClosingInMidAnimationKeepsThePress) {
    Game game{BeginningWith("ActivateEH, ActivateRadio, ActivateEOG")};
    for (const char* name : {"HRM", "EH", "RADIO", "EOG"}) game.PressSwitch(name);
    // Still open straight after its press, because the state changes at the end of the animation.
    // The closing below must complete that change.
    ASSERT_TRUE(Devices().HRMIsOpen());

    for (int reopenings = 0; reopenings < 2; ++reopenings) {  // the second closes while the restored switches move
        game.ReopenAfter(0s);
        EXPECT_FALSE(Devices().HRMIsOpen());
        EXPECT_TRUE(Devices().EHIsOpen());
        EXPECT_TRUE(Devices().RadioIsOpen());
        // The EOG press counted too: closing with it on settles its production at once, which
        // fills the tank, and a full tank turns it off. The oxygen check below tells this from a
        // lost press.
        EXPECT_FALSE(Devices().EOGIsOpen());
        EXPECT_GT(Supplies().O2Percent(), 0.99f);
    }
}

TEST(Switches, AConditionReadsWhatWasJustSetOrRestored) {
    const auto story = support::Story(R"(
variables:
  RADIO_IS_ON: {type: bool, value: false}
blocks:
  1-1:
    - ActivateRadio
    - WaitTime: {waitSeconds: 10}
    - SetRadioValue: {setValue: true}
    - If: {conditions: [{variable: RADIO_IS_ON, value: true}]}
    - OziraMessage: {itemId: 1, messageText: set}
    - EndIf
    - WaitTime: {waitSeconds: 10}
    - If: {conditions: [{variable: RADIO_IS_ON, value: true}]}
    - OziraMessage: {itemId: 2, messageText: restored}
    - EndIf
    - WaitTime: {waitHours: 1}
    - EndMark
)");
    // The radio is set at ten seconds, either live or during the first closing. The next reopening
    // crosses the second condition at twenty seconds, which must read the restored state.
    for (const bool replayed : {false, true}) {
        Game game{story};
        replayed ? game.ReopenAfter(15s) : game.Run(15s, 10);
        game.ReopenAfter(15s);
        EXPECT_THAT(game.Chat().Texts(), ElementsAre("set", "restored"));
    }
}

TEST(Switches, TheStoryCanUndoThePressThatItWaitedFor) {
    // The press meets the condition, and SetEHValue without a setValue turns the switch off again.
    // Manager and lever must both end up off, also when the app was killed in between.
    const auto story = BeginningWith("ActivateEH, WaitCondition: {condition: EHInteract}, SetEHValue, BanEHControl");
    for (const bool killed : {false, true}) {
        Game game{story.OnPhone()};
        game.PressSwitch("EH");
        if (killed) game.KillAndReopenAfter(1s);
        game.Run(2s);
        EXPECT_FALSE(Devices().EHIsOpen());
        EXPECT_FALSE(MainUI::instance->EHAni->State());
        EXPECT_FALSE(Devices().EHCanInteract());
    }
}

TEST(Switches, EHIsAllowedAMomentAfterItsHiddenOptionEvenAcrossAClosing) {
    const auto story = support::Story(R"(
blocks:
  1-1: [ActivateEH, InvisibleChoice: {rule: OnClickEH, targetBlock: heard}]
  heard: [OziraMessage: {itemId: 1, messageText: heard}, WaitTime: {waitHours: 1}, EndMark]
)");
    for (const bool closes : {false, true}) {
        Game game{story};
        // Refused at the very start; 150 milliseconds of play or a closing of no length must then
        // be enough to allow it.
        EXPECT_FALSE(Devices().EHCanInteract());
        closes ? game.ReopenAfter(0s) : game.Run(150ms);
        game.PressSwitch("EH");
        EXPECT_TRUE(game.RunUntil([&] { return game.Chat().Contains("heard"); }, 5s));
    }
}

TEST(HeartRateMonitor, ShowsTheRightCardiogramOnlyWhileItIsOn) {
    Game game{BeginningWith("SetHeartRate: {targetLevel: Base_91}")};
    const auto shown = [&] {
        // The run lets the display settle. The tuple holds the moving cardiogram, the flat one and
        // the number, in that order.
        game.Run(1500ms, 30);
        return std::tuple{game.Find("Cardiogram").Tint().a > 0, game.Find("CardiogramZero").Tint().a > 0,
                          game.Find("HRNum").Displayed()};
    };
    EXPECT_EQ(shown(), std::tuple(true, false, true));
    EXPECT_NEAR(MainUI::instance->cardiogramAni->AniSpeed(), 1.5, 0.07);

    game.PressSwitch("HRM");
    EXPECT_EQ(shown(), std::tuple(false, false, false));
    game.ReopenAfter(1s);
    // A base below zero changes nothing on a monitor that is off; once it is on, it shows the flat
    // line and "0", not a negative number.
    Supplies().SetHeartRateBase(-5);
    EXPECT_EQ(shown(), std::tuple(false, false, false));

    game.PressSwitch("HRM");
    EXPECT_EQ(shown(), std::tuple(false, true, true));
    EXPECT_EQ(game.Find<ui::Label>("HRNum").Text(), "0");
}

TEST(Radio, TheMusicIsClearestTowardTheMiddleOfTheDial) {
    struct Case {
        float pin, quality, offset, movedTo, share;
    };
    // The first three rows share one tuning. The clearest point lies offset * (1 - quality) = 0.2
    // * 0.6 = 0.12 from the pin toward the middle, at 0.42. The share falls evenly to nothing over
    // the offset: at 0.3 it is 1 - 0.12 / 0.2 = 0.4, the quality itself, and at 0.7 it is 0. With
    // no offset, a step of 0.01 loses the music.
    const Case cases[] = {{0.3f, 0.4f, 0.2f, 0.3f, 0.4f}, {0.3f, 0.4f, 0.2f, 0.42f, 1}, {0.3f, 0.4f, 0.2f, 0.7f, 0},
                          {0.8f, 0.5f, 0.2f, 0.7f, 1},    {0.3f, 0.5f, 0, 0.3f, 1},     {0.3f, 0.5f, 0, 0.31f, 0}};
    Game game{BeginningWith("ActivateRadio")};
    for (const auto [pin, quality, offset, movedTo, share] : cases) {
        MainUI::instance->DoSetRadioPin(pin);
        Devices().EnableRadioMusic("电台", quality, offset);
        // An unmoved pin passes back the position the screen reports, since a zero offset leaves
        // no room for a rounding difference.
        MainUI::instance->CallNewSetRadioPin(movedTo == pin ? MainUI::instance->GetRadioPinPos() : movedTo);
        EXPECT_NEAR(AudioMgr::instance->RadioMusicModifyVolumePercent(), share, 0.001) << pin << " to " << movedTo;
        EXPECT_NEAR(AudioMgr::instance->RadioNoiseModifyVolumePercent(), 1 - share, 0.001);
    }
}

TEST(Radio, AnAbsurdTuningIsStillSaved) {
    Game game{BeginningWith("ActivateRadio")};
    // The product is about 1e40, beyond the 3.4e38 a float can hold. JSON has no infinity, so the
    // largest float is expected in the save.
    Devices().EnableRadioMusic("电台", -1e20f, 1e20f);
    game.ReopenAfter(1s);
    const auto saved = engine::FromJson<PlayerData>(support::ReadFile(game.DataFolder() / "PlayerData.json"));
    EXPECT_EQ(saved.radioPinFinalPos, std::numeric_limits<float>::max());
}

TEST(Radio, MusicChangedBehindItIsHeardWhenItIsSwitchedOff) {
    Game game{BeginningWith("ActivateRadio, SetRadioValue: {setValue: true}, ChangeBGMusic: {musicId: 远行}")};
    game.Run(1500ms);
    game.PressSwitch("RADIO");
    game.Run(2s);
    EXPECT_EQ(game.Sound().Volume("远行"), 0.5f);
}

TEST(Supplies, ChangeAtTheStatedRateAtAnyFrameRate) {
    Game game{BeginningWith("ActivateEOG")};
    for (const double framesPerSecond : {1, 19, 30, 120, 144}) {
        SCOPED_TRACE(framesPerSecond);
        Supplies().SetO2Value(170'000);
        game.Run(20s, framesPerSecond);
        // Oxygen is used at one unit a second, and the tolerance is one percent of the change.
        EXPECT_NEAR(170'000 - Supplies().O2Value(), 20, 0.2);

        Supplies().SetO2Value(10'000);
        Supplies().SetH2OValue(100);
        Devices().SetEOGIsOpen(true);
        game.Run(20s, framesPerSecond);
        Devices().SetEOGIsOpen(false);
        // The EOG makes 700 oxygen a second from 0.2 water, and breathing takes one of them, which
        // leaves 699. Twenty seconds give 13,980 oxygen for 4 water.
        EXPECT_NEAR(Supplies().O2Value() - 10'000, 20 * 699, 140);
        EXPECT_NEAR(100 - Supplies().H2OValue(), 4, 0.04);
        EXPECT_NEAR(MainUI::instance->GetO2Percent(), Supplies().O2Percent(), 0.0002);
    }
}

TEST(Supplies, TheEOGStopsAtAFullTankAndMakesNothingWithoutWater) {
    Game game{BeginningWith("ActivateEOG, ClampO2Res: {minValue: 177000, maxValue: 177000}")};
    game.PressSwitch("EOG");
    game.Run(1s);
    // The ban shows that the shutdown at a full tank does not depend on the player being allowed
    // to press.
    Devices().SetEOGCanInteract(false);
    ASSERT_TRUE(Devices().EOGIsOpen());
    game.Run(3s);
    EXPECT_FALSE(Devices().EOGIsOpen() || Supplies().EogIsOn());

    Supplies().SetO2Value(50'000);
    Supplies().SetH2OValue(0);
    // Gets past the ban set above. Without water the switch stays on, but oxygen just falls by its
    // usual one a second.
    Devices().ToggleEOGButton(/*ignoreCanInteract=*/true);
    game.Run(10s, 30);
    EXPECT_NEAR(Supplies().O2Value(), 49'990, 1);
    EXPECT_TRUE(Devices().EOGIsOpen());
}

TEST(Supplies, TimeAwayIsSettledInOneStep) {
    enum Way { Quit, Kill, Pause };
    struct Case {
        Way way;
        TimeSpan away;
        float water, oxygenAfter, waterAfter;
    };
    // One unit of water makes 3,500 oxygen. Quitting for an hour with 10 water gives 100,000 +
    // 35,000 - 3,600 = 131,400. With 30 water the 80,000 missing from the tank cost 22.857,
    // leaving 7.143, even when no time passes. A clock set back costs nothing, and a killed app
    // loses the hour's oxygen but keeps its water.
    const Case cases[] = {
        {Quit, 1h, 10, 131'400, 0}, {Quit, 0s, 30, 180'000, 7.143f}, {Quit, -1h, 0, 100'000, 0},
        {Kill, 1h, 10, 96'400, 10}, {Pause, 1h, 10, 180'000, 0},     {Pause, 1h, 0, 96'400, 0},
    };
    for (const auto [way, away, water, oxygenAfter, waterAfter] : cases) {
        SCOPED_TRACE(fmt::format("way {}, {} away, {} water", static_cast<int>(way), away, water));
        Game game{BeginningWith("ActivateEOG").OnPhone()};
        Supplies().SetO2Value(100'000);
        Supplies().SetH2OValue(water);
        Devices().SetEOGIsOpen(true);

        way == Quit ? game.Quit() : game.Pause();
        if (way == Pause) {
            game.ResumeAfter(away);
        } else {
            game.Kill();
            // The clock is set by hand because the time away may be negative.
            game.Clock().Set(game.Now() + away);
            game.Open();
            EXPECT_FALSE(Supplies().EogIsOn());
        }
        EXPECT_NEAR(Supplies().O2Value(), oxygenAfter, 2);
        EXPECT_NEAR(Supplies().H2OValue(), waterAfter, 0.01);
    }
}

TEST(Supplies, OxygenLastsForEverWhenNoneIsUsed) {
    Game game{BeginningWith("SetO2ConsumeFactor: {targetValue: -1}")};
    EXPECT_EQ(Supplies().GetO2PercentConsumedTime(0.3f), TimeSpan::Max());
    game.ReopenAfter(80h);
    // The oxygen stays at its starting level, 30 percent.
    EXPECT_FLOAT_EQ(Supplies().O2Percent(), 0.3f);
}

}  // namespace
}  // namespace story
