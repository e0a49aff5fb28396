/*
 * Plays small scripted stories partly live and partly while the game is closed, and expects the
 * same chats and variables either way. Scenarios() lists whole stories with their endings, and the
 * Absence fixture runs each of them over several splits of the same 30 minutes. The single tests
 * after it look at what an ending cannot show: what remains of a wait at reopening, the dates of
 * replayed messages, the phone's different rule, badges, and a loop that takes no time.
 */
#include "dlc/Script.h"

// A story left closed goes the way of one left open.

namespace script {
namespace {

using support::TookError;
using testing::ElementsAre;
using testing::IsEmpty;

// Waits that must not end have to reach beyond this. The window opened at 4 minutes, for example,
// waits 6 and then 25 more, so its last message would come at 35.
constexpr TimeSpan WholeStory = 30min;

// `first` holds the charts that run from the start, `later` those reached only by a jump, an
// opening or a redirect. `error` is a piece of the expected log text, or empty when no mistake is
// expected.
struct Scenario {
    std::string name;
    std::vector<Chart> first;
    std::vector<Chart> later;
    /// How it stands when all its time has passed.
    std::map<std::string, Texts> chats;
    int x = 0;
    std::string error = {};
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// clang-format off
std::vector<Scenario> Scenarios() {
    const std::string picture = "OziraMessage: {imageId: Fog}";
    const std::string disabled = "OziraMessage: {messageText: never, enabled: false}";
    // The index counts from zero, so the block starts at its message "2" and skips "0" and "1".
    const std::string toThirdCommand = "CallCommand: {flowchartName: Dlc_A_3, blockName: far, commandIndex: 2}";
    // Some endings worked out: x grows at 4, 14 and 24 minutes, so the message at 20 reads 2 and x
    // ends as 3. The delayed changes fall at 21, 3 and 10 minutes, so B reads 0, 1 and 2 at
    // minutes 2, 4 and 14. In the condition story x holds at 4, but y changes only at 8, after B
    // gave up at 6 and A read it at 7. Bubbles of 3 minutes each are due at 3, 6 and 9, so a stop
    // at 7 leaves two.
    return {
        {"WaitsOfSeveralWindowsEndInOrder",
         {{"A", {Wait(20min), Say("x is {$x}"), picture, disabled}},
          {"B", {Wait(4min), Add("x", 1), Wait(10min), Add("x", 1), Wait(10min), Add("x", 1)}}}, {},
         {{"A", {"x is 2", "[Fog]"}}, {"B", {}}}, 3},
        {"AMessageSaysWhatHeldWhenItsTypingBegan",
         {{"A", {Wait(4min), Say("{$x}\n{$x}", 20s)}}, {"B", {Wait(270s), Add("x", 1)}}}, {},
         {{"A", {"0", "0"}}, {"B", {}}}, 1},
        {"BranchesAndJumps",
         {{"A", {Wait(2min), Add("x", 1), If("x", 3), Say("third"), GotoChart("A_2"), Else, Say("again"), EndIf,
                 Goto("Dlc_A_1-1")}}},
         {{"A_2", {Wait(2min), toThirdCommand}},
          {"A_3", {Forever}, {{"far", {Say("0"), Say("1"), Say("2"), If("x", 0), Say("no"), Else, Add("x", 10), EndIf}}}}},
         {{"A", {"again", "again", "third", "2"}}}, 13},
        {"UnansweredGroupsTakeTheirDefaults",
         {{"A", {Add("x", 1), Option("stay", "no"), Default(4min, "next")},
           {{"next", {Add("x", 1), If("y", 1), Option("hidden", "no"), EndIf, Default(10min, "end")}},
            {"end", {Say("gone")}}, {"no", {Say("no")}}}}}, {},
         {{"A", {"gone"}}}, 2},
        {"DelayedChangesComeAtTheirOwnMoments",
         {{"A", {Wait(1min), SetAfter(20min, "x", 3), SetAfter(2min, "x", 1), SetAfter(9min, "x", 2)}},
          {"B", {Wait(2min), Say("{$x}"), Wait(2min), Say("{$x}"), Wait(10min), Say("{$x}")}}}, {},
         {{"A", {}}, {"B", {"0", "1", "2"}}}, 3},
        {"ConditionWaitsHoldOrTimeOut",
         {{"A", {WaitFor("x", 1, 10min), Say("held"), EndWait, Wait(3min), Say("y is {$y}")}},
          {"B", {WaitFor("y", 1, 6min), Say("too late"), EndWait, Say("timed out")}},
          {"C", {SetAfter(4min, "x", 1), SetAfter(8min, "y", 1), SetAfter(9min, "x", 2)}}}, {},
         {{"A", {"held", "y is 0"}}, {"B", {"timed out"}}, {"C", {}}}, 2},
        {"AnUnfinishedWaitCostsTheOthersNothing",
         {{"A", {Wait(1min), Wait(5h), Say("no")}}, {"B", {SetAfter(2h, "x", 1), Wait(2min), Wait(3h), Say("no")}}}, {},
         {{"A", {}}, {"B", {}}}},
        {"AnOpenedWindowStartsAtThatMoment",
         {{"A", {Wait(4min), Open("B"), Wait(4min), Add("x", 1), Wait(4min), Add("x", 1)}}},
         {{"B", {Wait(6min), Say("x is {$x}"), Wait(25min), Say("no")}}},
         {{"A", {}}, {"B", {"x is 1"}}}, 2},
        {"ARedirectWakesItsOwnWindowOnly",
         {{"Anna", {Wait(10min), Say("Anna goes on")}}, {"Ann", {Option("stay", "no")}, {{"no", {Say("no")}}}},
          {"B", {Forever, Say("no")}},
          {"C", {Wait(4min), Redirect("Ann_2"), Redirect("B_2"), Redirect("Nobody_2"), Wait(3min), Add("x", 1)}}},
         {{"Ann_2", {Wait(4min), Say("x is {$x}")}}, {"B_2", {Say("woken")}}, {"Nobody_2", {Say("no")}}},
         {{"Anna", {"Anna goes on"}}, {"Ann", {"x is 1"}}, {"B", {"woken"}}, {"C", {}}}, 1},
        {"ARedirectReachesAWindowThatIsAboutToStart",
         {{"A", {Redirect("B_2"), Wait(2min), Open("C"), Redirect("C_2"), Redirect("A_2"), Say("no")}}, {"B", {Say("no")}}},
         {{"A_2", {Say("a")}}, {"B_2", {Say("b")}}, {"C", {Add("x", 1)}}, {"C_2", {Say("c")}}},
         {{"A", {"a"}}, {"B", {"b"}}, {"C", {"c"}}}},
        {"StoppedWindowsKeepTheBubblesThatWereShown",
         {{"A", {Say("1\n2\n3", 3min), Add("x", 1)}}, {"B", {Say("1\n2\n3", 3min), Add("x", 1)}},
          {"C", {Wait(7min), Stop("A"), Redirect("B_2"), Redirect("A_2"), Stop("C"), Add("x", 1)}}},
         {{"A_2", {Say("no")}}, {"B_2", {Say("elsewhere")}}},
         {{"A", {"1", "2"}}, {"B", {"1", "2", "elsewhere"}}, {"C", {}}}},
        {"ANeverArrivingWaitIsNeverPassed", {{"A", {Wait(2min), Say("last"), Forever, Say("no")}}}, {}, {{"A", {"last"}}}},
        {"MistakesHoldUpNoOtherWindow",
         {{"A", {Wait(2min), Open("B"), Open("Missing"), Redirect("B_Missing"), Say("a"), GotoChart("A_Missing"), Say("no")}},
          {"B", {Wait(4min), Say("b"), "TextFileCommand: {textFileKey: Missing}"}}}, {},
         {{"A", {"a"}}, {"B", {"b"}}}, 0, "Missing"},
    };
}
// clang-format on

class Absence : public testing::TestWithParam<Scenario> {
protected:
    void ExpectEnding(const Game& game) {
        EXPECT_EQ(AllTexts(game), GetParam().chats);
        EXPECT_EQ(IntOf(game, "x"), GetParam().x);
        for (const auto& [key, chat] : game.Windows()) EXPECT_THAT(chat.options, IsEmpty()) << key;
    }

    // The one scenario with an error also opens a window that is open already, hence the second
    // message. The result of the last call is dropped because not every story ends in a plain
    // command.
    void TearDown() override {
        if (!GetParam().error.empty()) {
            EXPECT_TRUE(TookError(GetParam().error));
            EXPECT_TRUE(TookError("exists already"));
        }
        // A block that ends in a plain command is remarked on by the walk.
        TookError("已为最后一条Command");
    }
};

TEST_P(Absence, ChangesNothingButTheTime) {
    struct Case {
        TimeSpan open;
        TimeSpan closed;
    };
    // Open and closed time never exceed 30 minutes together, so the remainder passed below is not
    // negative: 390 s and 20 min leave 210 s. The first split is all live, the second all replay,
    // and {210s, 0s} is a bare reopening midway.
    const Case cases[] = {{WholeStory, 0s}, {0s, WholeStory}, {0s, 150s}, {210s, 0s}, {390s, 20min}, {5min, 8min}};
    for (const auto [open, closed] : cases) {
        SCOPED_TRACE(testing::Message() << "open for " << open << ", closed for " << closed);
        Game game{Windows(GetParam().first, GetParam().later)};
        Pass(game, open);
        game.ReopenAfter(closed);
        Pass(game, WholeStory - open - closed);
        ExpectEnding(game);

        // Reopening once more with no time gone must neither lose a message nor show one twice.
        game.ReopenAfter(0s);
        ExpectEnding(game);
    }
}

INSTANTIATE_TEST_SUITE_P(Stories, Absence, testing::ValuesIn(Scenarios()));

TEST(CatchUp, WhatIsLeftOfAWaitRunsLive) {
    const std::vector<Commands> waits = {
        {Wait(10min), Goto("end")},
        {Option("stay", "end"), Default(10min, "end")},
        {Say("first\nsecond", 5min), Goto("end")},
    };
    for (Commands wait : waits) {
        SCOPED_TRACE(wait.front());
        // Puts the start of the tested wait inside the absence: after 16 minutes closed, 6 of its
        // own 10 are used up and about 4 remain. The loop takes `wait` by value because this
        // changes it.
        wait.insert(wait.begin(), Wait(10min));
        Game game{Windows({{"A", wait, {{"end", {Add("x", 1), Forever}}}}})};
        game.ReopenAfter(16min);
        Pass(game, 230s - 5s);
        EXPECT_EQ(IntOf(game, "x"), 0);
        Pass(game, 10s);
        EXPECT_EQ(IntOf(game, "x"), 1);
    }
}

TEST(CatchUp, AConditionWaitKeepsASavedDeadlineAndOtherwiseGetsItsWholeTime) {
    // In the first case the wait begins before the game closes, so its saved deadline leaves 10 -
    // 6 = 4 minutes. In the second it is reached during the absence, after 1 minute, and still
    // gets its full 10 after reopening, not 5.
    for (const auto& [before, left] : {std::pair<TimeSpan, TimeSpan>{0s, 4min}, {1min, 10min}}) {
        Game game{Windows({{"A", {Wait(before), WaitFor("y", 1, 10min), Say("no"), EndWait, Add("x", 1), Forever}}})};
        game.Run(1s);
        game.ReopenAfter(6min);
        Pass(game, left - 15s);
        EXPECT_EQ(IntOf(game, "x"), 0);
        Pass(game, 20s);
        EXPECT_EQ(IntOf(game, "x"), 1);
    }
}

TEST(CatchUp, ADynamicWaitGoesByTheHourAtWhichTheStoryReachedIt) {
    const auto setup = Windows({{"A", {Wait(30min), "DynamicWaitTime", Say("up"), Forever}}});
    Game game{setup.At({2027, 3, 1, 14, 0, 0})};
    game.ReopenAfter(9h + 40min);
    EXPECT_THAT(game.Chat("A").Texts(), IsEmpty());
    // The game reopens at 23:40 with the wait still running. The first entry of `messages` is a
    // date line, which Texts() leaves out.
    Pass(game, 8min);
    EXPECT_EQ(game.Chat("A").messages.front().text, "2027/03/01  23:47");
}

TEST(CatchUp, ReplayedMessagesAreDatedWhenTheyFellDue) {
    Game game{
        Windows({{"A", {Wait(20min), Say("one\ntwo"), Wait(1h), Say("three"), Forever}}}).At({2027, 3, 1, 10, 0, 0})};
    game.ReopenAfter(9h);
    Texts shown;
    for (const auto& bubble : game.Chat("A").messages) shown.push_back(bubble.text);
    EXPECT_THAT(shown, ElementsAre("2027/03/01  10:20", "one", "two", "2027/03/01  11:20", "three"));
    // Three bubbles count as two unread, because the two lines of one command count once.
    EXPECT_EQ(game.Chat("A").unread, 2);
}

TEST(CatchUp, APhoneReplaysNoTimeButServesWhatIsOverdueInOrder) {
    Game game{Windows({{"A", {WaitFor("x", 1, 10min), Say("no"), EndWait, Say("timed out"), Forever}},
                       {"B", {SetAfter(20min, "x", 1), Wait(5min), Add("y", 1), Wait(5min), Add("y", 1), Forever}}})
                  .OnPhone()};
    game.Run(1s);
    game.KillAndReopenAfter(9h);
    // B's first wait was saved and is overdue, so y is already 1, while its second 5 minutes only
    // start at reopening and end between 290 and 305 s. A replay of 9 hours would have given 2.
    // A's time-out at 10 minutes is served before the change of x at 20, hence "timed out"
    // although x is 1.
    Pass(game, 290s);
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("timed out"));
    EXPECT_EQ(IntOf(game, "x"), 1);
    EXPECT_EQ(IntOf(game, "y"), 1);
    Pass(game, 15s);
    EXPECT_EQ(IntOf(game, "y"), 2);
}

TEST(CatchUp, WhatWaitsForThePlayerGetsABadgeUntilItIsSeen) {
    const std::string document = "TextFileCommand: {textFileKey: Logbook}";
    Game game{Windows({{"A", {Wait(1min), Open("Log_TextFile"), Option("yes", "end")}, {{"end", {Forever}}}},
                       {"B", {Wait(1min), AskName, Say("Hello, {$name}"), Stop("Log"), Forever}}},
                      {{"Log_TextFile", {document}}})};
    for (const TimeSpan away : {TimeSpan{1h}, TimeSpan{0s}}) {
        game.ReopenAfter(away);
        EXPECT_TRUE(game.Chat("A").interact);
        EXPECT_TRUE(game.Chat("Log").interact);
        EXPECT_FALSE(game.Chat("B").interact);
    }

    // B has to be shown last, because the typed name goes to the input of the shown window.
    for (const char* key : {"A", "Log", "B"}) game.ShowWindow(key);
    game.Type("Kim");
    game.Run(2s);
    game.ReopenAfter(1h);
    EXPECT_FALSE(game.Chat("A").interact);
    EXPECT_THAT(game.Chat("A").options, ElementsAre("yes"));
    EXPECT_FALSE(game.Chat("Log").interact);
    EXPECT_TRUE(game.Chat("Log").document);
    EXPECT_THAT(game.Chat("B").Texts(), ElementsAre("Kim", "Hello, Kim"));
}

TEST(CatchUp, WhatFallsDueDuringTheIntroKeepsItsOrder) {
    Game game{Windows({{"A", {Wait(1min), SetAfter(2s, "x", 1), Say("so", 4s), Say("x is {$x}"), Forever}}})};
    // 55 s closed and 2 s run make 57, yet the first message is complete only at 60 + 4 s, so
    // opening the game covers the rest. The change of x is due at 62 s, before the second message
    // begins at 64.
    game.ReopenAfter(55s);
    game.Run(2s);
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("so", "x is 1"));
}

TEST(CatchUp, AnAuthoringLoopStopsOnlyItsWindow) {
    Game game{Windows(
        {{"A", {Wait(1min), Goto("loop")}, {{"loop", {Goto("loop")}}}}, {"B", {Wait(2min), Say("b"), Forever}}})};
    // The loop jumps to itself without a wait, so a replay that did not cut it off would never get
    // to B's message at 2 minutes.
    game.ReopenAfter(1h);
    EXPECT_TRUE(TookError("took no story time"));
    EXPECT_THAT(game.Chat("B").Texts(), ElementsAre("b"));
}

}  // namespace
}  // namespace script
