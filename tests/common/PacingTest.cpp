/*
 * Pins down the numbers behind a story's pacing: waits for typing and reading, random heart rate
 * steps, dates in messages, deadlines that can be skipped and calendar values from data assets.
 * Tests whose subject reads the clock or the dice create a sandbox first and set those services
 * before calling it. CheckAndRefreshSentTime() and TimeStampText() get their times as arguments
 * and need no sandbox.
 */
#include <gtest/gtest.h>

#include "common/DataAssets.h"
#include "common/DesignerFormula.h"
#include "common/Language.h"
#include "common/MessageTime.h"
#include "engine/Random.h"
#include "support/LogWatch.h"
#include "support/Sandbox.h"

namespace common {
namespace {

TEST(DesignerFormula, PacesTextByTheMainStorysLanguage) {
    support::Sandbox sandbox;
    struct Case {
        ELanguage language;
        float typing, reading;
    };
    // Null is paced like compliance, and en is more than twice as fast for the same argument.
    for (const auto [language, typing, reading] :
         {Case{ELanguage::Null, 2.6f, 1.2f}, {ELanguage::compliance, 2.6f, 1.2f}, {ELanguage::en, 1.26f, 0.53f}}) {
        // The call returns a reference to shared state, so each round overwrites the language of
        // the one before.
        MainStoryLanguage() = language;
        EXPECT_FLOAT_EQ(DesignerFormula::GetMessageTypeWait(10), typing);
        EXPECT_FLOAT_EQ(DesignerFormula::GetReadWait(10), reading);
    }
    // A language without a pace throws instead of falling back on the pace that Null gets.
    MainStoryLanguage() = static_cast<ELanguage>(4);
    EXPECT_THROW(DesignerFormula::GetReadWait(1), std::out_of_range);
}

TEST(DesignerFormula, HeartRateStepsIncludeTheirUpperBounds) {
    struct LoadedDice : engine::Random {
        float Value() override { return next; }
        float next = 0;
    };
    support::Sandbox sandbox;
    const auto dice = std::make_shared<LoadedDice>();
    sandbox.app.Provide<engine::Random>(dice);

    // A draw on a bound still belongs to the lower step: 0.4 gives 0, a hair more gives 1. The
    // draw 1 must land on -3 and not run off the end of the steps.
    for (const auto& [draw, step] :
         {std::pair{0.4f, 0}, {0.4000001f, 1}, {0.7f, -1}, {0.8f, 2}, {0.9f, -2}, {0.95f, 3}, {1.f, -3}}) {
        dice->next = draw;
        EXPECT_EQ(DesignerFormula::GetRandomHeartRateMod(), step) << draw;
    }
}

TEST(MessageTime, FillsInTheDatePlaceholders) {
    support::Sandbox sandbox;
    sandbox.clock.Set({2027, 3, 1, 14, 5, 0});
    // Hour and minute are not padded, so 14:05 reads 14:5. {$oziraYear} adds 1000 to the year and
    // {$fatherYear} adds 974. An unknown placeholder stays as it is.
    EXPECT_EQ(SubDateTimeVariable("{$year} {$hour}:{$minute} {$oziraYear} {$fatherYear} {$t1} {$other}"),
              "2027 14:5 3027 3001 9 {$other}");
    sandbox.clock.Set({2027, 3, 1, 15, 0, 0});
    EXPECT_EQ(SubDateTimeVariable("{$t1}{$t1}"), "1818");
}

TEST(MessageTime, StampsAMessageMoreThanTenSecondsAfterTheLast) {
    const DateTime start{2027, 3, 1, 9, 5, 0};
    // The minimum stands for no message yet, so the first one is stamped.
    DateTime latest = DateTime::Min();
    EXPECT_TRUE(CheckAndRefreshSentTime(latest, start));
    // Exactly ten seconds is not more than ten. The next message comes 10.001 s after this one, so
    // it is stamped whichever of the two earlier messages the gap is counted from.
    EXPECT_FALSE(CheckAndRefreshSentTime(latest, start + 10s));
    EXPECT_TRUE(CheckAndRefreshSentTime(latest, start + 20001ms));
    // A message from before the latest gets no stamp and, as the next line shows, does not move
    // the latest time back.
    EXPECT_FALSE(CheckAndRefreshSentTime(latest, start - 1h));
    EXPECT_EQ(latest, start + 20001ms);
    EXPECT_EQ(TimeStampText(start), "2027/03/01  09:05");
}

TEST(MessageTime, SkipsOnlyADeadlineThatIsAheadAndMeant) {
    support::Sandbox sandbox;
    const DateTime now = sandbox.clock.Now();
    // A deadline already past is left alone. One 1000 days ahead (24000 h) can be skipped, but one
    // 1001 days ahead (24024 h) counts as not meant to be reached.
    for (const auto& [ahead, skips] : {std::pair<TimeSpan, bool>{-1s, false}, {24000h, true}, {24024h, false}}) {
        DateTime deadline = now + ahead;
        EXPECT_EQ(SkipDeadline(deadline), skips);
        // Skipping pulls the deadline to the present; otherwise it keeps its value.
        EXPECT_EQ(deadline, skips ? now : now + ahead);
    }
}

TEST(DataAssets, DatesAndMomentsAreOfThisYearAndThisDay) {
    support::Sandbox sandbox;
    EXPECT_EQ(SerializableDateTime{}.ToDateTime(), DateTime(2027, 1, 1));
    EXPECT_EQ((SerializableMomentTime{23, 59}.ToDateTime()), DateTime(2027, 3, 1, 23, 59));
    // 2027 is not a leap year, so 29 February does not exist. The year comes from the clock, so
    // the same value would be accepted in a leap year.
    EXPECT_THROW((SerializableDateTime{2, 29}.ToDateTime()), std::out_of_range);
    EXPECT_THROW((SerializableMomentTime{24, 0}.ToDateTime()), std::out_of_range);
}

}  // namespace
}  // namespace common
