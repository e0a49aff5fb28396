/*
 * Plays small stories, put together from the command helpers of dlc/Script.h, in a simulated game
 * and checks what the commands do to chats, options, waits, sound and variables. A test lays out
 * its windows, lets game time pass or acts as the player, then reads the chats or the variables.
 * Several tests play one story twice, once with the game running and once with it closed while the
 * time goes by, and expect the same outcome, since reopening has to catch up on what fell due
 * meanwhile. Commands that must not be reached often say "no" or add to x, which makes a wrong
 * path visible.
 */
#include "common/INotifications.h"
#include "dlc/Script.h"
#include "dlc/managers/DlcAudioMgr.h"

namespace script {
namespace {

using support::Bubble;
using support::TookError;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Messages, BubblesComeOneByOneAndSurviveAReopeningInBetween) {
    Game game{Windows({{"A", {Say("one\ntwo\nthree", 20s), Forever}}})};
    Pass(game, 20s);
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("one"));
    game.ReopenAfter(0s);
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("one"));
    // The chat opens with a System message that Texts() leaves out, so the lists above begin with
    // "one".
    EXPECT_EQ(game.Chat("A").messages.front().source, "System");
    Pass(game, 12s);
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("one", "two"));
    Pass(game, 20s);
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("one", "two", "three"));
    // Three bubbles have come, yet the count is 1: it does not grow with each bubble of a message.
    EXPECT_EQ(game.Chat("A").unread, 1);
}

TEST(Messages, AReopeningInMidMessageAddsNoSecondTimeStampAboveIt) {
    Game game{Windows({{"A", {Say("one\ntwo", 30s), Forever}}})};
    Pass(game, 45s);
    game.ReopenAfter(1h);
    // Index 0 belongs to the time stamp. A second stamp put in by the catch-up would push "one" to
    // index 2.
    EXPECT_EQ(game.Chat("A").messages.at(1).text, "one");
}

// The authored line is split at its full-width colons before the variables are filled in. The part
// before the first colon names the speaker, the next part is the text, and the rest is dropped:
// "Pell：{$name}：cut" gives Pell saying "Eve：ha", and the colon the player typed splits nothing. A
// line without a colon of its own is spoken by Ozira.
TEST(Messages, TheSpeakerComesFromTheAuthoredLine) {
    for (const bool replayed : {false, true}) {
        Game game{
            Windows({{"Switchboard", {WaitFor("x", 1, 1h), EndWait, Say("Hi {$name}\nPell：{$name}：cut"), Forever}},
                     {"A", {AskName, Wait(1min), Add("x", 1), Forever}}})};
        game.ShowWindow("A");
        game.Type("Eve：ha");
        // Switchboard waits for x, which A raises a minute after the name is typed, so its message
        // comes either in the running game or in the catch-up.
        replayed ? game.ReopenAfter(2min) : Pass(game, 2min);
        const auto shown = game.Chat("Switchboard").messages;
        EXPECT_THAT(
            std::vector(shown.begin() + 1, shown.end()),
            ElementsAre(Bubble{"Character", "Ozira", "Hi Eve：ha", ""}, Bubble{"Character", "Pell", "Eve：ha", ""}));
    }
}

TEST(Messages, AMissingPictureStopsItsWindow) {
    Game game{Windows({{"A", {"OziraMessage: {imageId: Nothing}", Say("no")}}})};
    EXPECT_TRUE(TookError("ID为Nothing的图片不存在"));
    EXPECT_THAT(game.Chat("A").Texts(), IsEmpty());
}

// With x and y at 0 the first If fails, and everything up to its own EndIf is passed over, even an
// inner If that would hold by itself. The inner EndIf must not end the skipping, or the Say behind
// it would run. The second If holds, so "first" is offered and its Else branch is not, and "last"
// joins the same group across an EndIf and a disabled option.
TEST(Choices, AGroupOffersTheSameOptionsLiveAndAfterReopening) {
    const auto option = [](const char* text) { return Option(text, "end"); };
    const Commands group = {If("x", 1),
                            If("y", 0),
                            option("nested in a false branch"),
                            EndIf,
                            Say("no"),
                            EndIf,
                            If("y", 0),
                            option("first"),
                            Else,
                            Say("no"),
                            option("other branch"),
                            EndIf,
                            "PlayerChoice: {text: disabled, targetBlock: end, enabled: false}",
                            option("last")};
    Game game{Windows({{"A", group, {{"end", {Forever}}}}})};
    EXPECT_THAT(game.Chat("A").options, ElementsAre("first", "last"));
    game.ReopenAfter(1h);
    EXPECT_THAT(game.Chat("A").options, ElementsAre("first", "last"));
}

// Closing the game for ten seconds of the default's minute means that the answer has to cancel a
// timer that was restored on reopening. The answer itself stands in the chat, ahead of "gone".
TEST(Choices, AnAnswerCancelsTheDefault) {
    Game game{
        Windows({{"A", {Option("go", "go"), Default(1min, "no")}, {{"go", {Say("gone")}}, {"no", {Say("no")}}}}})};
    game.ReopenAfter(10s);
    game.ShowWindow("A");
    game.Choose("go");
    Pass(game, 2min);
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("go", "gone"));
}

// The body between WaitFor and EndWait runs once the condition holds, so each waiter adds 1 to x.
// Within half a second of the change of y all three must have been tested, and x is 3; the other
// 20 ms are slack.
TEST(Waits, EveryWindowsConditionIsTestedTwiceASecond) {
    const Commands waiter = {WaitFor("y", 1, 1h), Add("x", 1), EndWait};
    Game game{Windows({{"A", waiter}, {"B", waiter}, {"C", waiter}, {"D", {SetAfter(10s, "y", 1), Forever}}})};
    ASSERT_TRUE(game.RunUntil([&] { return IntOf(game, "y") == 1; }));
    game.Run(520ms);
    EXPECT_EQ(IntOf(game, "x"), 3);
}

// The hour's events are served by the time they were due, not all against the final values. At 10
// minutes x becomes 1, within A's limit of 20, so A says "held". B's limit ends at 20 minutes,
// while y only becomes 1 at 30, so B's body is skipped although y is 1 by the time the game
// resumes.
TEST(Waits, WhatFellDueDuringAPauseIsServedInOrder) {
    Game game{Windows({{"A", {WaitFor("x", 1, 20min), Say("held"), EndWait}},
                       {"B", {WaitFor("y", 1, 20min), Say("no"), EndWait}},
                       {"C", {SetAfter(30min, "y", 1), Wait(10min), Add("x", 1), Forever}}})};
    game.Pause();
    game.ResumeAfter(1h);
    game.Run(2s);
    EXPECT_EQ(AllTexts(game), (std::map<std::string, Texts>{{"A", {"held"}}, {"B", {}}, {"C", {}}}));
}

TEST(Waits, OnlyLongOnesAreAnnouncedLiveButAllThatAreRearmed) {
    struct Toasts final : common::INotifications {
        void AddNotification(std::string_view, std::string_view) override { ++shown; }
        void ScheduleNotification(std::string_view, std::string_view, TimeSpan delay) override {
            delays.push_back(delay);
        }
        void RemoveAllNotifications() override {}

        int shown = 0;
        std::vector<TimeSpan> delays;
    };
    const auto toasts = std::make_shared<Toasts>();
    auto setup = Windows({{"A", {Wait(30s), Say("one\ntwo"), Wait(31s), Forever}}});
    // The hook has to be in place before Game is built from the setup.
    setup.prepare = [&](engine::Application& app) {
        app.Provide(std::make_shared<common::INotifications::NotificationsWrapper>(toasts));
    };
    Game game{setup};
    game.SetFocus(false);
    Pass(game, 40s);
    EXPECT_EQ(toasts->shown, 1);
    // The wait of 30 s schedules nothing, the one of 31 s does, with a delay one second longer
    // than the wait.
    EXPECT_THAT(toasts->delays, ElementsAre(TimeSpan{32s}));

    game.ReopenAfter(0s);
    ASSERT_EQ(toasts->delays.size(), 2u);
    // What is left of the wait is now shorter than the 30 s that went unannounced above, and still
    // it is scheduled again.
    EXPECT_LT(toasts->delays.back(), TimeSpan{20s});
}

TEST(Effects, MusicAndTheSkipPermissionHoldLiveAndReplayed) {
    for (const bool replayed : {false, true}) {
        Game game{Windows({{"A",
                            {Wait(1min), "ChangeBGMusic: {musicId: 暗涌}", "ConfigPlayerSkip: {setValue: false}",
                             Wait(1h), Add("x", 1), Forever}},
                           {"B", {Wait(1h), Add("y", 1), Forever}}})};
        replayed ? game.ReopenAfter(2min) : Pass(game, 2min);
        EXPECT_EQ(dlc::DlcAudioMgr::instance->NowBGMusicId(), "暗涌");
        // Shift skips a wait only where skipping is allowed. A has switched it off for itself, so
        // its hour goes on and x stays 0, while B's hour ends at once and y becomes 1.
        for (const char* key : {"A", "B"}) {
            game.ShowWindow(key);
            game.Press(ui::Robot::Key::LeftShift);
            game.Frames(2);
        }
        EXPECT_EQ(IntOf(game, "x"), 0);
        EXPECT_EQ(IntOf(game, "y"), 1);
    }
}

// Operand and operator are applied when the command runs, and only the storing is delayed. With x
// at 10, adding 5 gives 15, which later replaces the 20 that x has reached meanwhile, and the text
// is fixed as "was 10". Dividing by 0 yields 0, and Add on a string is refused with an error that
// does not stop the commands after it.
TEST(Variables, ADelayedValueIsWorkedOutWhenItsCommandRuns) {
    const auto delayed = [](std::string_view pair, std::string_view setOperator) {
        return fmt::format("SetVariableDelay: {{waitSeconds: 20, anyVar: {{{}}}, setOperator: {}}}", pair, setOperator);
    };
    Game game{
        Windows({{"A",
                  {Add("x", 10), Add("y", 7), delayed("variable: x, value: 5", "Add"),
                   delayed("variable: y, value: 0", "Divide"), delayed("variable: name, value: 'was {$x}'", "Assign"),
                   delayed("variable: name, value: a", "Add"), Add("x", 10), Forever}}})};
    EXPECT_TRUE(TookError("SetOperator not supported"));
    game.ReopenAfter(0s);
    EXPECT_EQ(IntOf(game, "x"), 20);
    Pass(game, 10s);
    EXPECT_EQ(game.Variables(), (support::Variables{{"x", 15}, {"y", 0}, {"name", "was 10"}}));
}

// Each chart declares IS_MOBILE_ADAPT as false, so on a phone the game itself must supply the true
// that lets the If pass.
TEST(Variables, AStoryCanTellThePlatform) {
    const auto setup =
        Windows({{"A", {"If: {conditions: [{variable: IS_MOBILE_ADAPT, value: true}]}", Add("x", 1), EndIf}}});
    EXPECT_EQ(IntOf(Game{setup}, "x"), 0);
    EXPECT_EQ(IntOf(Game{setup.OnPhone()}, "x"), 1);
}

TEST(Input, AStandingFieldTakesTextAfterTextUntilItsWindowIsRedirected) {
    const std::string password = "WaitTimeForCondition: {waitHours: 1, conditions: [{variable: name, value: open}]}";
    Game game{Windows({{"A", {"PlayerInputWithOutDeleteField: {stringVariable: name}", Forever}},
                       {"B", {password, Redirect("A_2"), EndWait}}},
                      {{"A_2", {Say("in"), Forever}}})};
    game.ShowWindow("A");
    game.Type("knock");
    game.ReopenAfter(1min);
    game.ShowWindow("A");
    game.Type("open");
    // B tests its condition twice a second, so two seconds are enough for it to see "open" and
    // redirect A. The redirect keeps the chat A already has.
    game.Run(2s);
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("knock", "open", "in"));
    EXPECT_FALSE(game.Chat("A").input);
}

TEST(Input, APastedLineBreakBecomesASpace) {
    Game game{Windows({{"A", {AskName, Say("Hi {$name}"), Forever}}})};
    game.ShowWindow("A");
    game.Click("MessageInputField");
    // The line break is a pair of characters, yet only one space may come of it.
    game.Hands().Commit("Ann\r\nLee");
    game.Press(ui::Robot::Key::Return);
    Pass(game, 5s);
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("Ann Lee", "Hi Ann Lee"));
    EXPECT_EQ(game.Variables().at("name"), support::VariableValue{"Ann Lee"});

    game.ReopenAfter(1min);
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("Ann Lee", "Hi Ann Lee"));
}

TEST(WindowControl, StoppingAWindowEndsItsReadingDelayItsOptionsAndItsInput) {
    // The long answer keeps A reading, between the answer and its block, until D acts. If the
    // block "no" had started sooner, x would be 1.
    const std::string longAnswer(60, 'a');
    Game game{Windows({{"A", {Option(longAnswer, "no")}, {{"no", {Add("x", 1), Forever}}}},
                       {"B", {Option("stay", "no")}, {{"no", {Forever}}}},
                       {"C", {AskName, Forever}},
                       {"D", {Wait(8s), Redirect("A_2"), Stop("B"), Stop("C"), Forever}}},
                      {{"A_2", {Forever}}})};
    game.ShowWindow("A");
    game.Choose(longAnswer);
    Pass(game, 20s);
    EXPECT_EQ(IntOf(game, "x"), 0);
    EXPECT_THAT(game.Chat("B").options, IsEmpty());
    EXPECT_FALSE(game.Chat("C").input);
}

// Each of the three waits would add 1 to x when its minute is over. Stopping a window leaves its
// deadline in the record, as the check on A shows, so it is the expiry that must lead nowhere.
TEST(WindowControl, ADeadWindowsWaitRunsOutAndNothingFollowsIt) {
    Game game{Windows({{"A", {Wait(1min), Add("x", 1), Forever}},
                       {"B", {WaitFor("y", 1, 1min), EndWait, Add("x", 1), Forever}},
                       {"C", {Option("stay", "no"), Default(1min, "no")}, {{"no", {Add("x", 1), Forever}}}},
                       {"D", {Wait(1s), Stop("A"), Stop("B"), Stop("C"), Forever}}})};
    Pass(game, 10s);
    game.SetFocus(false);
    EXPECT_TRUE(ReadProgress(game).ContinueTimeIsLegal("A"));
    Pass(game, 1min);
    EXPECT_EQ(IntOf(game, "x"), 0);
}

TEST(WindowControl, ADocumentGivesWayToItsChatWhenTheStoryMovesOn) {
    Game game{Windows(
        {{"A", {Say("a"), "TextFileCommand: {textFileKey: Logbook}"}}, {"B", {Wait(1min), Redirect("A_2"), Forever}}},
        {{"A_2", {Forever}}})};
    EXPECT_TRUE(game.Chat("A").document);
    Pass(game, 1min);
    // A_2 says nothing, so the redirect has neither cleared nor repeated the earlier text.
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("a"));
}

// The command reports an error because the chart belongs to another window, but B's chart starts
// all the same. The second reopening must not make the jump again, or B would say "b" twice.
TEST(WindowControl, AJumpIntoAnotherWindowsFlowchartIsMadeOnce) {
    for (const bool replayed : {false, true}) {
        Game game{Windows({{"A", {Wait(1min), "CallCommand: {flowchartName: Dlc_B_1-1, blockName: Dlc_B_1-1}"}}},
                          {{"B", {Say("b"), Forever}}})};
        replayed ? game.ReopenAfter(2min) : Pass(game, 2min);
        EXPECT_TRUE(TookError("CallCommand只能选择自己类型的Flowchart"));
        game.ReopenAfter(1min);
        EXPECT_THAT(game.Chat("B").Texts(), ElementsAre("b"));
    }
}

}  // namespace
}  // namespace script
