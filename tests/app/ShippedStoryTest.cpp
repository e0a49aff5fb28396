/*
 * Plays the main story along chosen routes to each of its five endings, to running out of oxygen,
 * and into the days or the new story that can follow. Shared stretches are kept as routes that
 * stop just before a decision, and the cases add the reply, the switch or the wait that settles
 * it. Ending checks both the chat and the saved achievements. The steps act on one running game,
 * so a route works only from the point in the story where it is meant to begin.
 */
#include <gmock/gmock.h>

#include "app/Playthrough.h"
#include "story/managers/DataMgr.h"

namespace playthrough {
namespace {

/// The ending is announced in the chat, and is the only one on record.
Step Ending(int reached) {
    // Looks at all five records and not just the one reached. After ending 2, END_2 has to be set
    // and END_1, END_3, END_4 and END_5 must not be. It runs after the announcement has been read.
    const auto isOnRecord = [=](Player&) {
        for (int ending = 1; ending <= 5; ++ending) {
            const bool recorded = story::DataMgr::instance->GetAchievementState(fmt::format("END_{}", ending));
            EXPECT_EQ(recorded, ending == reached) << "ending " << ending;
        }
    };
    return Route{Read(fmt::format("[Ending {}", reached)), isOnRecord};
}

// Waits for the three first replies before it counts, since messages may still be coming in until
// then. Exactly four texts then show that nothing of the finished story is left in the chat.
void ExpectNewStory(Player& player) {
    player.Await("the first options", [](const support::ChatView& chat) { return chat.options.size() == 3; });
    EXPECT_EQ(player.game.Chat().Texts().size(), 4u);
}

// One of the three first replies. Cases that do not use it begin with "Mum's here." or "Wrong
// number." instead.
const Step Answer = Choose("I'm not your mum, but I got it.");

// Each switch is flipped only after the message that asks for it has been read, so the lesson is
// waiting for it by then.
const Route LearnTheSwitches{
    Type("Ada"),
    Choose("Why is there a phone box in a lake?"),
    Choose("I'll call for help."),
    Choose("What can I do?"),
    Read("Try switching it on."),
    Flip("EOGBtn"),
    Read("Give it a go."),
    Flip("EHBtn"),
};

// Ends just before the flip of EHBtn that decides between two endings. After "NOW!" it gives
// ending 3. At "Not yet...", or when it never comes, it gives ending 4.
const Route RiseToTheIce{Answer, LearnTheSwitches, Choose("Go up. The sooner the better."), Choose("Ready.")};

// Begins with the lesson and not with a first reply, so a case has to get past the opening by
// itself before using it.
const Route WalkToTheSlope{
    LearnTheSwitches,
    Choose("Follow the line. I'll stay with you."),
    Choose("Tell me about your mum."),
    Read("drag the pin about."),
    Flip("RADIOBtn"),
    Read("It's the knocking-off tune."),
    Choose("(Tell her what you can hear)"),
    Choose("Go home and see."),
    Choose("Play one. I'm here."),
    Choose("(Just stay)"),
    Read("feel for the line."),
};

/// A player who skips gets this far with the EOG still running from the first lesson.
const Step LetTheEogFinish = Idle(3min);
// Stops where the EOG has to be dealt with. Flipping it on leads to Knock and ending 1, while
// locking it or doing nothing ends in "Out of oxygen".
const Route BringTheSlopeDown{Flip("EHBtn"), Read("I say we run it anyway.")};
// Flips only once the knock has been asked for, as an earlier flip would not answer the request.
const Route Knock{Read("Knock for me, Ada."), Flip("EHBtn")};

/// Only ever looks in, and is never there for a timed choice. The one tank of the first lesson has to last.
const Route LookInNowAndThen{
    Away(72h),
    Answer,
    LearnTheSwitches,
    Choose("Follow the line. I'll stay with you."),
    Away(1h),
    Choose("Are you all right?"),
    Away(24h),
    Choose("Mind your oxygen. No detours."),
    Away(1h),
    Choose("You don't have to listen."),
    Choose("She wasn't blaming you."),
    Away(4h),
    Choose("Stay quiet and crawl."),
    Away(8h),
    Knock,
    Away(1h),
};

const Route DaysAshore{
    Choose("Any time. I'm not busy."),
    Choose("Everyone's home safe. Blub, blub."),
    Read("That was the very first."),
    Away(5 * 24h),
    Read("Day 6 ashore"),
    [](Player& player) {
        // Five days away lead from the first day ashore to the sixth. Five evenings have passed by
        // then, so the good night is there five times, while the other two lines belong to one day
        // each and must not come again.
        const support::ChatView chat = player.game.Chat();
        EXPECT_EQ(chat.Count("Routine check, tender. Have you had lunch?"), 1);
        EXPECT_EQ(chat.Count("I stood on the dam for a while and didn't miss one."), 1);
        EXPECT_EQ(chat.Count("Knocking off now. Good night, Ada."), 5);
    },
};

// Names no scene, unlike the setup for the second story, and so plays in the default one. The
// phone's setup is made from it, so the two differ only in what OnPhone changes.
const support::GameSetup Desktop;
const support::GameSetup Phone = Desktop.OnPhone();

// Cases that skip all the way to the slope need LetTheEogFinish before BringTheSlopeDown. Those in
// real time leave it out, as enough time passes on the way. The three cases that run out of oxygen
// cover a wrong reply, no action, and a player who is away.
const Case Cases[] = {
    {"Ending1InOneSitting",
     Desktop,
     Pace::Skipping,
     {Choose("Mum's here."), Choose("I'm sorry. I'm not her."), WalkToTheSlope, LetTheEogFinish, BringTheSlopeDown,
      Choose("The EOG is already on."), Read("It's off. Look again!"), Flip("EOGBtn"), Knock, Ending(1),
      Read("your impression of her"), Choose("Go and live your life."), Read("Call ended")}},
    {"Ending1InRealTimeAndTheDaysAfter",
     Desktop,
     Pace::RealTime,
     {Answer, WalkToTheSlope, Choose("Stay quiet and crawl."), Knock, Ending(1), DaysAshore}},
    {"Ending1WithTheGameMostlyClosed", Desktop, Pace::RealTime, {LookInNowAndThen, Ending(1)}},
    {"Ending1OnThePhone",
     Phone,
     Pace::RealTime,
     {Choose("Wrong number."), Choose("All right. Go on."), WalkToTheSlope, BringTheSlopeDown, Flip("EOGBtn"), Knock,
      Ending(1)}},
    {"Ending2AndANewStory",
     Desktop,
     Pace::Skipping,
     {Choose("Wrong number."), Choose("Stop messaging me."), Ending(2), Choose("(Go back to when the phone rang)"),
      Idle(20s), ExpectNewStory, Answer, Read("I've made this call before.")}},
    {"Ending3", Desktop, Pace::Skipping, {RiseToTheIce, Read("NOW!"), Flip("EHBtn"), Ending(3)}},
    {"Ending3OnThePhone", Phone, Pace::RealTime, {RiseToTheIce, Read("NOW!"), Flip("EHBtn"), Ending(3)}},
    {"Ending4TooEarly",
     Desktop,
     Pace::Skipping,
     {RiseToTheIce, Read("Not yet..."), Flip("EHBtn"), Read("Too soon."), Ending(4)}},
    {"Ending4TooLate", Desktop, Pace::RealTime, {RiseToTheIce, Read("They've gone."), Ending(4)}},
    {"Ending5",
     Desktop,
     Pace::Skipping,
     {Choose("Mum's here."), Choose("Don't be scared. Mum's with you."), Choose("Go to sleep, love."), Ending(5)}},
    {"RunOutByLockingTheEog",
     Desktop,
     Pace::Skipping,
     {Answer, WalkToTheSlope, LetTheEogFinish, BringTheSlopeDown, Choose("Too risky. Lock the EOG."),
      Read("Out of oxygen")}},
    {"RunOutByIgnoringTheLeak",
     Desktop,
     Pace::RealTime,
     {Answer, WalkToTheSlope, BringTheSlopeDown, Read("Out of oxygen")}},
    {"RunOutWhileAway",
     Desktop,
     Pace::RealTime,
     {Answer, LearnTheSwitches, Read("Your call, tender."), Away(60h), Read("Out of oxygen"),
      Choose("(Put the phone down)"), Read("Call ended")}},
};

using ShippedStory = testing::TestWithParam<Case>;

// The route does all the checking, so a failure shows up at the step that did not find what it
// waited for.
TEST_P(ShippedStory, PlaysThrough) {
    Player player{GetParam().setup, GetParam().pace};
    GetParam().route(player);
}

INSTANTIATE_TEST_SUITE_P(Routes, ShippedStory, testing::ValuesIn(Cases), testing::PrintToStringParamName());

// Covers the wait before the first decision, which the routes do not limit so tightly. Each
// language gets a new game, so the second cannot profit from the first one's progress.
TEST(ShippedStoryOpening, AsksForAReplyWithinTwentySeconds) {
    for (const auto language : {common::ELanguage::zh_CN, common::ELanguage::en}) {
        support::Game game{{.language = language}};
        EXPECT_TRUE(game.RunUntil([&] { return !game.Chat().options.empty(); }, 20s, 20));
    }
}

}  // namespace
}  // namespace playthrough
