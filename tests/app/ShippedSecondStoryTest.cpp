/*
 * Plays the second story from its opening to "The End", in the desktop and the phone layout, and
 * judges it by the texts and windows that appear. Short routes are built from single steps and
 * then nested into longer ones, and each case joins a setup, a pace and a route. The one test
 * makes a Player for its case and hands it to the route, which carries the game from step to step.
 * A step relies on the state that the step before it left, above all on which window is open, so
 * their order matters.
 */
#include <gmock/gmock.h>

#include "app/Playthrough.h"

namespace playthrough {
namespace {

// Looks at the window the player is in, so it has to follow a step that opens one, as Search or
// Show does in the cases below.
void ExpectDocument(Player& player) {
    player.game.Frames(5);
    EXPECT_TRUE(player.game.Chat(player.window).document) << player.window;
}

const Route Begin{Show("Ozira"), Choose("Who was it for?")};
// The desktop cases type a name here. The phone cases go on from Begin without one.
const Route BeginAtAKeyboard{Begin, Type("Ada"), Read("Operator Ada."), Show("Switchboard")};

const Route ReachPell{
    Show("Switchboard"),
    Choose("Dorn, at the grain store."),
    Choose("Pell, at the ferry."),
    Read("Keep him where he is."),
    Show("Pell"),
    Choose("Who are you waiting for?"),
};

const Step StopPell = Choose("There's a message for you, nineteen years late. Stay there.");
const Step TellMarit = Choose("This is the Wick operator. Your message to Pell was never delivered.");

// Starts with a reply to Marit, so a case has to open her chat first, by searching for 4417 or by
// choosing it and showing her window.
const Route BringPellAshore{
    TellMarit,
    Choose("He waited at the ferry. He's there again tonight, on the ice."),
    Read("Turn round."),
    Show("Pell"),
    Choose("(Pass on Marit's words)"),
    Read("Where's the shore?"),
    Show("Switchboard"),
    Choose("Otto, play the knocking-off tune. As loud as it goes."),
    Read("The knees again."),
    Show("Marit"),
    Read("I've called a taxi."),
};

const Route MournPell{Show("Switchboard"), Read("I have taken the dog home."), Show("Outside"), Read("is missing.")};

// The last entry tells the outcomes apart: "Delivered." after BringPellAshore, and "could not be
// delivered" after MournPell. From there on the steps are the same.
Step PullThePlug(std::string lastEntry) {
    return Route{Show("Ozira"),
                 Read(std::move(lastEntry)),
                 Choose("We'll do it together."),
                 Read("Go home for dinner."),
                 Show("Outside"),
                 Read("The End")};
}

// The option is the one that Begin chooses, so the story is back at its first decision.
void ExpectNewStory(Player& player) {
    EXPECT_EQ(player.game.Windows().size(), 3u);
    EXPECT_THAT(player.game.Chat("Ozira").options, testing::Contains("Who was it for?"));
}

const support::GameSetup Desktop{.scene = "DLCGameScene"};
const support::GameSetup Phone = Desktop.OnPhone();

// The time away after StopPell decides the outcome: after 8 minutes Marit can still be called,
// after 24 hours only MournPell is left. LostByLeavingMaritInPeace looks up 4417 before the story
// begins, so it later needs only to show her window.
const Case Cases[] = {
    {"DeliveredBySearching",
     Desktop,
     Pace::Skipping,
     {BeginAtAKeyboard, Read("LOG-19"), Search("LOG-19", "Logbook"), ExpectDocument, ReachPell, StopPell,
      Show("Switchboard"), Read("BOOK-800"), Search("BOOK-800", "Directory"), ExpectDocument, Search("4417", "Marit"),
      BringPellAshore, PullThePlug("\"Delivered.\""), Choose("(Go back to that night)"), Idle(1min), ExpectNewStory}},
    {"DeliveredWithoutSearching",
     Desktop,
     Pace::RealTime,
     {BeginAtAKeyboard, ReachPell, StopPell, Away(8min), Show("Switchboard"), Choose("4417"), Show("Marit"),
      BringPellAshore, Away(20h), PullThePlug("\"Delivered.\"")}},
    {"DeliveredOnThePhone",
     Phone,
     Pace::RealTime,
     {Begin, Show("Logbook"), ExpectDocument, ReachPell, StopPell, Show("Directory"), ExpectDocument,
      Show("Switchboard"), Choose("4471"), Choose("4417"), Show("Marit"), BringPellAshore,
      PullThePlug("\"Delivered.\""), Choose("(Clock off)"), Idle(5s)}},
    {"LostByLeavingMaritInPeace",
     Desktop,
     Pace::RealTime,
     {Search("4417", "Marit"), BeginAtAKeyboard, ReachPell, StopPell, Show("Marit"), TellMarit,
      Choose("It's all in the past. I just thought you should know."), Choose("No. Goodbye."), MournPell,
      PullThePlug("could not be delivered")}},
    {"LostWhileAway",
     Desktop,
     Pace::RealTime,
     {BeginAtAKeyboard, ReachPell, StopPell, Away(24h), MournPell, PullThePlug("could not be delivered")}},
    {"LostOnThePhone",
     Phone,
     Pace::RealTime,
     {Begin, ReachPell, Choose("Mind your step, then."), MournPell, PullThePlug("could not be delivered")}},
};

using ShippedSecondStory = testing::TestWithParam<Case>;

// Each case builds its own player and so starts a game of its own. The checks are in the steps of
// the route.
TEST_P(ShippedSecondStory, PlaysThrough) {
    Player player{GetParam().setup, GetParam().pace};
    GetParam().route(player);
}

// The printed form of a case becomes part of the test's name, so it may hold only letters, digits
// and underscores, and must not repeat.
INSTANTIATE_TEST_SUITE_P(Routes, ShippedSecondStory, testing::ValuesIn(Cases), testing::PrintToStringParamName());

}  // namespace
}  // namespace playthrough
