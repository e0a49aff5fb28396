// The story is restarted or sent elsewhere in the middle of every kind of wait. Nothing of the wait may be left:
// neither on the screen, nor in memory, which the sanitizers watch.

#include "story/core/StoryTest.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/GameMgr.h"
#include "story/managers/PlayerResMgr.h"

namespace story {
namespace {

/// Each is the rest of a block, which leads to the block "on" when its wait is over.
const std::map<std::string, std::string> Waits = {
    {"Typing", "Say: a|b|c, CallBlock: {targetBlock: on}"},
    {"Timed", "WaitTime: {waitMinutes: 1}, CallBlock: {targetBlock: on}"},
    {"Dynamic", "DynamicWaitTime, CallBlock: {targetBlock: on}"},
    {"Clock", "WaitPreciseTime: {hourNum: 11, minuteNum: 0}, CallBlock: {targetBlock: on}"},
    {"Switch", "WaitCondition: {condition: EHInteract}, CallBlock: {targetBlock: on}"},
    {"SwitchAnimation",
     "SetEHValue: {setValue: true}, SetEHValue, WaitTime: {waitSeconds: 5}, CallBlock: {targetBlock: on}"},
    {"Input", "PlayerInput: {stringVariable: name}, CallBlock: {targetBlock: on}"},
    {"Options",
     "PlayerChoice: {text: go, targetBlock: on}, InvisibleChoice: {rule: OnClickEH, targetBlock: on},"
     "DefaultChoice: {waitMinutes: 1, targetBlock: on}"},
    {"BetweenFlowcharts", "CallFlowchart: {flowchartName: next}"},
};

// Redirect and RunOut lead to another flowchart, Restart begins the story anew, and Reload
// restarts the game but keeps the story's place.
enum class Interruption { Redirect, RunOut, Restart, Reload };

// The choice "begin" leads into the wait under test, so the test decides on which frame that wait
// starts. The text goes through fmt, hence the doubled braces around everything but the inserted
// wait.
GameSetup StoryThatWaits(const std::string& wait) {
    // Says its own name, which proves that the flowchart was reached, and then rests for 900
    // hours. That is far longer than the test runs, so nothing else of it gets into the chat.
    const auto restsAfterSaying = [](std::string_view name) {
        return fmt::format("blocks: {{{0}: [Say: {0}, WaitTime: {{waitHours: 900}}, EndMark]}}", name);
    };
    return Story(fmt::format(R"(
variables: {{name: {{type: string}}}}
blocks:
  1-1: [SetO2ConsumeFactor, ActivateEH, PlayerChoice: {{text: begin, targetBlock: wait}}]
  wait: [{}]
  on: [Say: went on, EndMark]
)",
                             wait),
                 {{"next", "blocks: {next: [WaitTime: {waitMinutes: 1}, Say: went on, EndMark]}"},
                  {"elsewhere", restsAfterSaying("elsewhere")},
                  {"O2RunOut", restsAfterSaying("O2RunOut")}});
}

// RunOut only sets the oxygen to 0 and leaves it to the game to start the O2RunOut flowchart. The
// other three call a manager directly.
void Interrupt(Interruption interruption) {
    switch (interruption) {
        case Interruption::Redirect:
            return FlowchartMgr::instance->InterruptToLoadNewFlowchart("elsewhere", "elsewhere");
        case Interruption::RunOut: return PlayerResMgr::instance->SetO2Value(0);
        case Interruption::Restart: return GameMgr::instance->RestartStory();
        case Interruption::Reload: return GameMgr::instance->RestartGame();
    }
}

class Interruptions : public testing::TestWithParam<std::tuple<Interruption, EPlatform>> {};

// Each of the nine waits is interrupted at six different frames, with a new game for each pair,
// which makes 54 games for one interruption on one platform.
TEST_P(Interruptions, LeaveNothingOfAnyWait) {
    const auto [interruption, platform] = GetParam();
    // The reply "begin" takes 84 frames to read, so these fall into the reading, the wait's first frames, and its
    // midst.
    for (const int frames : {0, 83, 84, 85, 100, 220}) {
        for (const auto& [name, wait] : Waits) {
            SCOPED_TRACE(fmt::format("{}, after {} frames", name, frames));
            Game game{StoryThatWaits(wait).On(platform)};
            game.Run(1s, 10);
            game.Choose("begin");
            game.Frames(frames);

            Interrupt(interruption);
            game.Frames(30);
            game.Run(2s, 10);
            // After a reload, the typed name and the switch give the Input and Switch waits the
            // answers they need. After a redirect or an empty tank the same switch must wake
            // nothing of the old wait.
            if (game.Chat().input) game.Type("Kim");
            if (interruption != Interruption::Restart) game.PressSwitch("EH");
            game.Run(10s, 10);
            // The 20 hours outlast every wait in the table, so a timer that was left behind would
            // have fired before the chat is read.
            game.Run(20h, 0.001);

            // Only a reload keeps the story where it was.
            const support::ChatView chat = game.Chat();
            // After a reload the count must be exactly one: 0 would mean that the wait was lost,
            // and 2 that it ended twice.
            EXPECT_EQ(chat.Count("went on"), interruption == Interruption::Reload ? 1 : 0);
            EXPECT_EQ(chat.Count("Kim"), interruption == Interruption::Reload && name == "Input" ? 1 : 0);
            EXPECT_EQ(chat.Count("elsewhere"), interruption == Interruption::Redirect ? 1 : 0);
            EXPECT_EQ(chat.Count("O2RunOut"), interruption == Interruption::RunOut ? 1 : 0);
            // A restarted story stands at its first choice again. That choice has no default, so
            // it is still open after all this time, while no other interruption may leave an
            // option on the screen.
            EXPECT_EQ(chat.options, interruption == Interruption::Restart ? Texts{"begin"} : Texts{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MainStory, Interruptions,
                         testing::Combine(testing::Values(Interruption::Redirect, Interruption::RunOut,
                                                          Interruption::Restart, Interruption::Reload),
                                          testing::ValuesIn(BothPlatforms)),
                         [](const auto& info) {
                             return engine::NameOf(std::get<0>(info.param)) + "_" +
                                    engine::NameOf(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace story
