/*
 * Checks the daily mode, in which a flowchart loops from day to day and inserts may interrupt its
 * waits during a window of the day. The Daily setup gives a message at eight each morning and a
 * lunch insert, and the tests pass the time live, closed or paused. A game starts on 1 March 2027
 * at 10:00 unless At sets another time, and the expected counts follow from that.
 */
#include "story/core/StoryTest.h"
#include "story/managers/DailyPartMgr.h"

namespace story {
namespace {

// needNewDay holds the loop to one message a day. Without it, the jump back just after eight would
// find the hour already reached and say the message again at once.
constexpr auto Mornings = R"(
blocks:
  Daily_1-1:
    - WaitPreciseTime: {hourNum: 8, minuteNum: 0, needNewDay: true}
    - Say: morning
    - CallBlock: {targetBlock: Daily_1-1}
)";

/// A daily loop, with an insert between noon and one o'clock. The first window is of a day that 2027 lacks.
GameSetup Daily(const std::string& firstFlowchart = "blocks: {1-1: [CallDailyPart]}") {
    return Story(firstFlowchart,
                 {{"Daily_1-1", Mornings},
                  {"Lunch", "blocks: {Lunch: [Say: lunch, WaitTime: {waitMinutes: 1}, ExitDailyInsert]}"}})
        .With("DailyInsertConfigs.yaml", R"(
configs:
  - {flowchartName: Leap, minDateTime: {monthNum: 2, dayNum: 29}, maxDateTime: {monthNum: 12, dayNum: 31},
     minMomentTime: {hourNum: 0}, maxMomentTime: {hourNum: 23}}
  - {flowchartName: Lunch, minDateTime: {monthNum: 1, dayNum: 1}, maxDateTime: {monthNum: 12, dayNum: 31},
     minMomentTime: {hourNum: 12}, maxMomentTime: {hourNum: 13}}
)");
}

TEST(DailyMode, ALoopSendsOneMessageADayLiveAndReplayed) {
    Game game{Daily()};
    game.Run(1s);
    // Reopens at 07:59, so the five minutes that follow take the game live over eight o'clock.
    game.ReopenAfter(21h + 59min);
    game.Run(5min, Slowly);
    EXPECT_EQ(game.Chat().Count("morning"), 1);

    // Three more mornings pass while the game is closed and two while it is paused, which makes 4
    // and then 6.
    game.ReopenAfter(72h);
    EXPECT_EQ(game.Chat().Count("morning"), 4);
    game.Pause();
    game.ResumeAfter(48h);
    game.Run(1min, Slowly);
    EXPECT_EQ(game.Chat().Count("morning"), 6);
}

TEST(DailyMode, AnInsertRunsOnceAndTheInterruptedWaitKeepsItsDay) {
    for (const bool isReplayed : {false, true}) {
        Game game{Daily().At({2027, 3, 1, 11, 59, 0})};
        game.Run(1s);
        isReplayed ? game.ReopenAfter(10min) : game.Run(10min, Slowly);
        EXPECT_THAT(game.Chat().Texts(), ElementsAre("lunch"));
        EXPECT_FALSE(DailyPartMgr::instance->IsInDailyInsert());

        // It is 12:09 on the next day, within the lunch window again, yet no second lunch may
        // come. The morning wait was begun on 1 March and interrupted by the insert, and it must
        // still end at eight on 2 March.
        game.ReopenAfter(24h);
        game.Run(10s, Slowly);
        EXPECT_THAT(game.Chat().Texts(), ElementsAre("lunch", "morning"));
    }
}

TEST(DailyMode, AnInsertMissedInTheBackgroundCountsFromWhenItsWindowOpened) {
    Game game{Daily()};
    game.Run(1s);
    game.Pause();
    game.ResumeAfter(2h + 30min);
    ASSERT_TRUE(RunUntilSaid(game, "lunch"));
    // The player returns at 12:30, but the message carries the time at which the window opened.
    EXPECT_EQ(game.Chat().messages.front().text, "2027/03/01  12:00");
}

TEST(DailyMode, ClosingAsAnInsertBeginsLosesNothing) {
    Game game{Daily().At({2027, 3, 1, 12, 0, 0})};
    // Stops in the first moments of the insert, before its message is sure to be out. Reopening at
    // 09:00 must then bring both the lunch and the message of eight o'clock.
    ASSERT_TRUE(game.RunUntil([] { return DailyPartMgr::instance->IsInDailyInsert(); }));
    EXPECT_FALSE(DailyPartMgr::instance->IsDailyWaiting());
    game.ReopenAfter(21h);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("lunch", "morning"));
}

TEST(DailyMode, OutsideItAClockWaitKeepsItsDeadlineAndGetsNoInsert) {
    Game game{
        Daily("blocks: {1-1: [ConfigSpecialEnd, WaitPreciseTime: {hourNum: 20, minuteNum: 0}, Say: evening, "
              "WaitCondition]}")};
    game.ReopenAfter(2h + 30min);
    // It is 12:30, within the lunch window, but the main story is running and no insert may break
    // in.
    game.Run(10s, Slowly);
    EXPECT_THAT(game.Chat().Texts(), IsEmpty());
    // Reopens at 08:30 the next day. The deadline stays at 20:00 of the first day; worked out
    // anew, it would still lie ahead.
    game.ReopenAfter(20h);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("evening"));
}

}  // namespace
}  // namespace story
