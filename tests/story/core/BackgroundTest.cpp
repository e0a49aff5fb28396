/*
 * Checks how the story treats time that the player spends away. On pausing, a phone game plays the
 * story ahead and schedules its coming messages as notifications, without moving the real story.
 * On return, the time away becomes a credit that pays for waits and messages in the order in which
 * they come. The tests pick lengths just above or below a wait, so that credit lost, spent twice
 * or carried too far changes which messages are in the chat.
 */
#include "story/core/StoryTest.h"
#include "story/managers/DailyPartMgr.h"
#include "support/RecordingNotifications.h"

namespace story {
namespace {

/// Pauses, and gives what was scheduled as "text +seconds".
Texts ForecastOnPause(Game& game) {
    game.Pause();
    Texts forecast;
    for (const auto& each : game.Notifications().Pending()) {
        // Times are counted from the moment of the pause and rounded to whole seconds.
        forecast.push_back(fmt::format("{} +{:.0f}", each.text, (each.fireTime - game.Now()).TotalSeconds()));
    }
    return forecast;
}

TEST(Forecast, FollowsTheStoryUntilItNeedsThePlayerAndChangesNothing) {
    Game game{Story(R"(
blocks:
  1-1:
    - Say: a|b|c
    - WaitTime: {waitMinutes: 1}
    - WaitPreciseTime: {hourNum: 9, minuteNum: 0}
    - OziraMessage: {imageId: Dam}
    - OziraMessage: {messageText: disabled, enabled: false}
    - PlayerChoice: {text: go, targetBlock: late}
    - DefaultChoice: {waitMinutes: 10, targetBlock: late}
  late: [CallDailyPart]
)",
                    {{"Daily_1-1", "blocks: {Daily_1-1: [Say: d, PlayerChoice: {targetBlock: Daily_1-1}]}"}})
                  .OnPhone()};
    ASSERT_TRUE(RunUntilSaid(game, "a"));
    // The minute after c puts the picture at 62 s. The wait for nine adds nothing, since the game
    // starts at ten, and the disabled message is left out. The default choice takes ten minutes,
    // so d comes at 663 s. There the forecast ends, because the next choice has no default.
    EXPECT_THAT(ForecastOnPause(game), ElementsAre("b +1", "c +2", "图片信息 +62", "d +663"));
    EXPECT_FALSE(DailyPartMgr::instance->DailyIsUndergoing());

    game.ResumeAfter(0s);
    // Coming back withdraws the notifications; the messages then arrive in the chat itself, each
    // once.
    EXPECT_THAT(game.Notifications().Pending(), IsEmpty());
    game.Run(3s);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("a", "b", "c"));
}

// The wait begins on 1 March at 10:00 and aims at 11:00 on 2 March. The game is reopened at 00:30
// on 2 March, where a target worked out anew would fall on 3 March. The loop has no end of its
// own, so the forecast stops at 500 messages.
TEST(Forecast, OfALoopRepeatsItsMessagesFromTheRealTargetAndEnds) {
    Game game{Story("blocks: {1-1: [Say: a, WaitPreciseTime: {hourNum: 11, minuteNum: 0, needNewDay: true}, "
                    "CallFlowchart: {flowchartName: 1-1}]}")
                  .OnPhone()};
    game.Run(2s);
    game.ReopenAfter(14h + 30min);
    game.Pause();
    const auto pending = game.Notifications().Pending();
    ASSERT_EQ(pending.size(), 500);
    EXPECT_EQ(pending[0].fireTime, DateTime(2027, 3, 2, 11, 0, 1));
    EXPECT_EQ(pending[1].fireTime, DateTime(2027, 3, 3, 11, 0, 1));
}

// No message is ever sent here, so a limit on the number of messages alone would never stop the
// forecast.
TEST(Forecast, OfASilentLoopEnds) {
    Game game{Story("blocks: {1-1: [WaitTime: {waitMinutes: 1}, CallFlowchart: {flowchartName: 1-1}]}").OnPhone()};
    EXPECT_THAT(ForecastOnPause(game), IsEmpty());
}

// The hour pays the 20 minutes and 40 of the next 50, which leaves 10. After 9 minutes the timer
// must still be shown, and the message must follow within 65 s.
TEST(Credit, IsSettledBeforeTheNextCommandSpendsIt) {
    Game game{
        Story("blocks: {1-1: [WaitTime: {waitMinutes: 20}, WaitTime: {waitMinutes: 50}, Say: a, WaitCondition]}")};
    game.ReopenAfter(0s);  // a wait that was re-armed resumes its story within the call
    game.Pause();
    game.ResumeAfter(1h);
    game.Run(9min, Slowly);
    EXPECT_TRUE(game.Find("Timer").IsShown());
    EXPECT_THAT(game.Chat().Texts(), IsEmpty());
    EXPECT_TRUE(RunUntilSaid(game, "a", 65s, Slowly));
}

// The pauses pay 59 of the 60 minutes, so the wait ends during the two minutes that are run.
// Credit left over from them would shorten the next ten minutes and bring b too early.
TEST(Credit, OfTwoPausesWithinOneWaitEndsWithIt) {
    Game game{Story("blocks: {1-1: [WaitTime: {waitHours: 1}, Say: a, WaitTime: {waitMinutes: 10}, Say: b, EndMark]}")};
    for (const TimeSpan away : {45min, 14min}) {
        game.Pause();
        game.ResumeAfter(away);
    }
    game.Run(2min, Slowly);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("a"));
}

// The hour away counts towards the two hours of the default choice. Once the group is left by a
// skip, a reply or the hidden option, the rest of that hour must not pay for the ten minutes
// before "arrived".
TEST(Credit, DoesNotOutliveASkipAReplyOrAHiddenOption) {
    const std::function<void(Game&)> answers[] = {
        [](Game& game) { game.Press(ui::Robot::Key::LeftShift); },
        [](Game& game) { game.Choose("go"); },
        [](Game& game) { game.Click("EHBtn"); },
    };
    for (const auto& answer : answers) {
        Game game{Story(R"(
blocks:
  1-1:
    - ActivateEH
    - PlayerChoice: {text: go, targetBlock: walk}
    - InvisibleChoice: {rule: OnClickEH, targetBlock: walk}
    - DefaultChoice: {waitHours: 2, targetBlock: walk}
  walk: [Say: leaving, WaitTime: {waitMinutes: 10}, Say: arrived, WaitCondition]
)")};
        game.Run(1s);
        game.Pause();
        game.ResumeAfter(1h);
        answer(game);
        game.Run(5s);
        EXPECT_TRUE(game.Chat().Contains("leaving"));
        EXPECT_FALSE(game.Chat().Contains("arrived"));
    }
}

TEST(Skipping, BringsTheNextBubbleAndTheEndOfAWaitForwardWhileItIsAllowed) {
    Game game{Story(R"(
blocks:
  1-1:
    - OziraMessage: {messageText: "a|b", autoWaitTime: false, waitSeconds: 60}
    - WaitTime: {waitHours: 1}
    - ConfigPlayerSkip: {setValue: false}
    - Say: c
    - WaitTime: {waitHours: 1}
    - Say: d
)")};
    // The presses give a, then b before its 60 s are up, then c from behind the hour-long wait.
    // The fourth changes nothing, because ConfigPlayerSkip has turned skipping off by then.
    for (const Texts& chat : {Texts{"a"}, {"a", "b"}, {"a", "b", "c"}, {"a", "b", "c"}}) {
        game.Press(ui::Robot::Key::LeftShift);
        game.Run(2s);
        EXPECT_EQ(game.Chat().Texts(), chat);
    }
}

// The oxygen lasts 15 hours from 10:00, so the ending begins at 01:00 although the player returns
// at 02:00. One hour of credit remains for its two-hour wait: a is there and b is not. Counting
// all 16 hours would bring b as well.
TEST(Credit, OfTheOxygenEndingCountsFromWhenTheOxygenRanOut) {
    for (const bool isClosed : {false, true}) {
        Game game{Story("blocks: {1-1: [WaitTime: {waitHours: 30}, WaitCondition]}",
                        {{"O2RunOut", "blocks: {O2RunOut: [Say: a, WaitTime: {waitHours: 2}, Say: b, EndMark]}"}})};
        if (!isClosed) game.Pause();
        isClosed ? game.ReopenAfter(16h) : game.ResumeAfter(16h);
        game.Frames(3);
        EXPECT_THAT(game.Chat().Texts(), ElementsAre("a"));
        EXPECT_EQ(game.Chat().messages.at(0).text, "2027/03/02  01:00");
    }
}

// Of 11.5 s the wait takes 10 and a takes 1. The half second left is paid towards b, which is why
// 600 ms are enough for it to appear.
TEST(Credit, PaysForPartOfAMessage) {
    Game game{Story("blocks: {1-1: [WaitTime: {waitSeconds: 10}, Say: a|b|c, WaitCondition]}")};
    game.Pause();
    game.ResumeAfter(11500ms);
    game.Frames(2);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("a"));
    game.Run(600ms);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("a", "b"));
}

}  // namespace
}  // namespace story
