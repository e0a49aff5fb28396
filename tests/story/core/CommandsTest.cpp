/*
 * Checks the story commands through what they leave in the chat, the variables and the managers.
 * The Commands fixture plays each story on both platforms and in three ways of passing an hour,
 * and the expected result is the same for all of them. Play starts the game and spends the hour,
 * so a test body begins about an hour into its story. What the player does comes after that,
 * through the screen or by raising the interaction events directly.
 */
#include "story/core/StoryTest.h"
#include "story/managers/DataMgr.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/PlayerInteractMgr.h"
#include "story/managers/PlayerResMgr.h"

namespace story {
namespace {

// Live keeps the game running through the hour, Closed shuts it and opens it again, and Paused
// leaves it in the background.
enum class Way { Live, Closed, Paused };

/// Lets an hour pass over a story that begins with a one-minute wait.
void SpendAnHour(Game& game, Way way) {
    // This second lets the story start and enter its first wait, so that the hour begins inside
    // it. About 59 minutes are then left for the commands that follow.
    game.Run(1s);
    if (way == Way::Live) game.Run(1h, Slowly);
    if (way == Way::Closed) game.ReopenAfter(1h);
    if (way == Way::Paused) {
        game.Pause();
        game.ResumeAfter(1h);
    }
    game.Run(1s);
}

/// Each command must do the same whether the story runs, is replayed, or spends its credit.
class Commands : public testing::TestWithParam<std::tuple<EPlatform, Way>> {
protected:
    Game& Play(const std::string& yaml, const std::map<std::string, std::string>& others = {}) {
        // Replaces the game of an earlier call, so a reference returned before is no longer valid.
        // Tests that play in a loop take a new one each round.
        game.emplace(Story(yaml, others).On(std::get<EPlatform>(GetParam())));
        SpendAnHour(*game, std::get<Way>(GetParam()));
        return *game;
    }

    // Empty until Play is called, since the game needs the story and the platform to be built.
    std::optional<Game> game;
};

INSTANTIATE_TEST_SUITE_P(EveryWay, Commands,
                         testing::Combine(testing::ValuesIn(BothPlatforms),
                                          testing::Values(Way::Live, Way::Closed, Way::Paused)),
                         [](const auto& info) {
                             return engine::NameOf(std::get<EPlatform>(info.param)) + "_" +
                                    engine::NameOf(std::get<Way>(info.param));
                         });

TEST_P(Commands, MessagesVariablesBranchesAndJumps) {
    Game& game = Play(R"(
variables: {n: {type: int, value: 1}, IS_PC: {type: bool}, IS_ANDROID: {type: bool}}
blocks:
  1-1:
    - WaitTime: {waitMinutes: 1}
    - Say: a|b in {$year}
    - OziraMessage: {imageId: Dam}
    - OziraMessage: {messageText: disabled, enabled: false}
    - CallBlock: {targetBlock: count}
  count:
    - SetVariable: {anyVar: {variable: n, value: 2}, setOperator: Multiply}
    - If: {conditions: [{variable: n, compareOperator: LessThan, value: 8}]}
    - Say: again {$n}
    - CallBlock: {targetBlock: count}
    - Else
    - If: {conditions: [{variable: IS_PC, value: true}, {variable: IS_ANDROID, value: true}]}
    - Say: on a device
    - Else
    - Say: nowhere
    - EndIf
    - EndIf
    - CallFlowchart: {flowchartName: 2-1}
)",
                      {{"2-1", R"(
variables: {n: {type: int}}
blocks: {2-1: [GetAchievement: {achievementId: End_3}, Say: kept {$n}, WaitCondition]}
)"}});
    // The count doubles n from 1 to 2, 4 and 8, and leaves the loop at 8, which is not less than
    // 8. The device line appears on either platform, so one true condition of the two is enough.
    // The second flowchart declares n without a value and still finds 8.
    EXPECT_THAT(game.Chat().Texts(),
                ElementsAre("a", "b in 2027", "[Dam]", "again 2", "again 4", "on a device", "kept 8"));
    // The stamp is the story's time, one minute after the start, even if the message was only made
    // when the game was reopened an hour later.
    EXPECT_EQ(game.Chat().messages.front().text, "2027/03/01  10:01");
    // Only n remains, because the second flowchart does not declare the other two variables.
    EXPECT_EQ(game.Variables(), (support::Variables{{"n", 8}}));
    EXPECT_TRUE(DataMgr::instance->end3);
}

TEST_P(Commands, WaitsEndOnTime) {
    Game& game = Play(R"(
blocks:
  1-1:
    - WaitTime: {waitMinutes: 1}
    - ConfigSpecialEnd: {setCanTrigger: false}
    - WaitPreciseTime: {hourNum: 10, minuteNum: 30}
    - Say: half past
    - WaitTime: {waitMinutes: 40}
    - Say: ten past
    - DynamicWaitTime
    - Say: awake
    - WaitCondition
)");
    // It is about 11:00 now. The 40 minutes count from 10:30, when the clock wait ended, and not
    // from the return, so the next message is due at 11:10.
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("half past"));
    ASSERT_TRUE(RunUntilSaid(game, "ten past", 20min, Slowly));
    // Allows 0 to 6 s after 11:10, so a message that comes early fails.
    EXPECT_NEAR((game.Now() - DateTime{2027, 3, 1, 11, 10}).TotalSeconds(), 3, 3);

    game.Run(2s);
    // The dynamic wait began shortly after 11:10. Being absent now and present within 65 s pins
    // its end to about a minute.
    game.ReopenAfter(9h + 16min);
    EXPECT_FALSE(game.Chat().Contains("awake"));
    EXPECT_TRUE(RunUntilSaid(game, "awake", 65s, Slowly));
}

TEST_P(Commands, ThePlayerAnswersInEveryWay) {
    Game& game = Play(R"(
variables: {name: {type: string}, secret: {type: string}}
blocks:
  1-1:
    - WaitTime: {waitMinutes: 1}
    - ActivateEOG
    - ActivateEH
    - PlayerInput: {stringVariable: name}
    - PlayerInput: {stringVariable: secret, sendMessage: false}
    - WaitCondition: {condition: EHInteract}
    - PlayerChoice: {text: "I am {$name}", customMsgText: "Call me {$name}", targetBlock: b, additionalEvents: [BanEOGBtn]}
    - PlayerChoice: {text: wave, customImgMsg: Sky, targetBlock: b}
  b:
    - PlayerChoice: {text: wave, customImgMsg: Sky, targetBlock: c}
  c: [Say: bye, WaitCondition]
)");
    game.Type("Ann");
    // The next input opens only after the first has been handled, so a couple of frames must pass
    // before typing again.
    game.Frames(2);
    game.Type("hush");
    game.Frames(2);
    // The story waits for the EH switch, so the EOG switch must not let it go on and the options
    // must stay away.
    PlayerInteractMgr::instance->OnEOGInteract.Raise(false);
    game.Run(1s);
    EXPECT_THAT(game.Chat().options, IsEmpty());
    PlayerInteractMgr::instance->OnEHInteract.Raise(false);
    game.Run(1s);
    EXPECT_THAT(game.Chat().options, ElementsAre("I am Ann", "wave"));

    game.Choose("I am Ann");
    game.Run(3s);
    game.Choose("wave");
    EXPECT_TRUE(RunUntilSaid(game, "bye"));
    // The chosen option is sent with its custom text instead of its label, and the wave as its
    // picture. The second input is missing here because of sendMessage: false, though its variable
    // is still filled.
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("Ann", "Call me Ann", "[Sky]", "bye"));
    EXPECT_EQ(game.Variables().at("secret"), support::VariableValue{"hush"});
    EXPECT_FALSE(PlayerInteractMgr::instance->EOGCanInteract());
}

// Each kind of line break becomes one space, and the pair \r\n does not become two. The text must
// also be the same when the story is rebuilt after a reopening.
TEST(TypedInput, IsOneLineWhateverBreaksItsPaste) {
    for (const EPlatform platform : BothPlatforms) {
        for (const char* lineBreak : {"\n", "\r\n", "\r", "\u2028", "\u2029"}) {
            SCOPED_TRACE(fmt::format("{}, {}", engine::NameOf(platform), engine::ToJson(std::string{lineBreak})));
            Game game{Story(R"(
variables: {name: {type: string}}
blocks: {1-1: [PlayerInput: {stringVariable: name}, Say: {$name}。好，记住了。, WaitCondition]}
)")
                          .On(platform)};
            // A phone types through a tab with a send button, the PC through a field that is sent
            // with Return. Both paths have to clean the text.
            const bool isPhone = platform == EPlatform::Mobile_Android;
            game.Click(isPhone ? "TabMessage" : "PlayerInputField");
            game.Run(1s);
            game.Hands().Commit(fmt::format("Ann{}Lee", lineBreak));
            isPhone ? game.Click("TabSendBtn") : game.Press(ui::Robot::Key::Return);
            ASSERT_TRUE(RunUntilSaid(game, "Ann Lee。好，记住了。")) << testing::PrintToString(game.Chat().Texts());
            EXPECT_EQ(game.Variables().at("name"), support::VariableValue{"Ann Lee"});

            game.ReopenAfter(1min);
            EXPECT_THAT(game.Chat().Texts(), ElementsAre("Ann Lee", "Ann Lee。好，记住了。"));
        }
    }
}

TEST_P(Commands, AnUnansweredGroupTakesItsDefault) {
    const std::string option = "PlayerChoice: {text: go, targetBlock: answered}";
    const std::string hidden = "InvisibleChoice: {rule: OnClickEH, targetBlock: answered}";
    const std::string timeout = "DefaultChoice: {waitMinutes: 10, targetBlock: late, additionalDCActions: [BanEH]}";
    // The groups cover a visible option with a hidden one, a hidden one alone, and a default that
    // stands before its option.
    for (const auto& group :
         {option + ", " + hidden + ", " + timeout, hidden + ", " + timeout, timeout + ", " + option}) {
        SCOPED_TRACE(group);
        Game& game = Play("blocks: {1-1: [WaitTime: {waitMinutes: 1}, ActivateEH, Say: well?, " + group +
                          "], answered: [Say: answered, WaitCondition], late: [Say: late, WaitCondition]}");
        // The default was due after 11 of the 60 minutes. A press that comes now must not choose
        // the hidden option any more.
        PlayerInteractMgr::instance->OnEHInteract.Raise(false);
        game.Run(2s);
        EXPECT_THAT(game.Chat().Texts(), ElementsAre("well?", "late"));
        EXPECT_THAT(game.Chat().options, IsEmpty());
        EXPECT_FALSE(PlayerInteractMgr::instance->EHCanInteract());
    }
}

// The first play reaches the ending and sets its flag, so the next play takes the If branch and
// says "again" with no wait before it.
TEST_P(Commands, AnEndingIsRememberedAndItsStoryDeleted) {
    for (const std::string last : {"EndMark", "RestartGame"}) {
        SCOPED_TRACE(last);
        Game& game = Play(R"(
variables: {END_2_IS_GET: {type: bool}}
blocks:
  1-1:
    - If: {conditions: [{variable: END_2_IS_GET, value: true}]}
    - Say: again
    - WaitCondition
    - EndIf
    - WaitTime: {waitMinutes: 1}
    - GetAchievement: {achievementId: End_2}
    - )" + last);
        // RestartGame begins a new story at once, which may have a file of its own, so the absence
        // is checked for EndMark only.
        EXPECT_TRUE(last == "RestartGame" || !exists(StoryFile(game)));
        // The game is killed rather than quit, so the ending must have been saved before this
        // point.
        game.KillAndReopenAfter(1min);
        game.Run(2s);
        EXPECT_THAT(game.Chat().Texts(), ElementsAre("again"));
    }
}

// The clamp leaves so little oxygen that it runs out within the hour while the story waits for
// input. The ending must close that input, and another hour without oxygen must not start it
// again.
TEST_P(Commands, RunningOutOfOxygenStartsTheConfiguredEndingOnce) {
    Game& game = Play(R"(
blocks:
  1-1:
    - ConfigSpecialEnd: {setCanTrigger: true, o2RunOutFlowchartName: Gasp}
    - ClampO2Res: {maxValue: 1500}
    - PlayerInput
    - Say: typed
)",
                      {{"Gasp", "blocks: {Gasp: [Say: no air, WaitCondition]}"}});
    game.Run(5s);
    EXPECT_FALSE(game.Chat().input);
    game.ReopenAfter(1h);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("no air"));
}

TEST_P(Commands, TheDailyModeStopsTheOxygen) {
    Game& game = Play("blocks: {1-1: [WaitTime: {waitMinutes: 1}, CallDailyPart]}",
                      {{"Daily_1-1", "blocks: {Daily_1-1: [Say: home, WaitCondition]}"}});
    game.ReopenAfter(100h);
    game.Run(5s);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("home"));
    // Without the daily mode a full supply is gone after 15 hours, so having more than a quarter
    // after 100 hours means that it was not being used.
    EXPECT_GT(PlayerResMgr::instance->O2Percent(), 0.25f);
}

}  // namespace
}  // namespace story
