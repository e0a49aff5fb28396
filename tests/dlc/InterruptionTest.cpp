// One window stops, redirects or restarts another in the middle of every kind of wait. Nothing of the wait may be
// left: neither on the screen, nor in memory, which the sanitizers watch.

#include "dlc/Script.h"

namespace script {
namespace {

/// Each leads to the block "on" when its wait is over.
std::map<std::string, Commands> Waits() {
    return {
        {"Typing", {Say("slow", 1min), Goto("on")}},
        {"Timed", {Wait(1min), Goto("on")}},
        {"Dynamic", {"DynamicWaitTime", Goto("on")}},
        {"Endless", {Forever}},
        {"Condition", {WaitFor("x", 1, 1h), EndWait, Goto("on")}},
        {"Input", {AskName, Goto("on")}},
        {"OpenInput", {"PlayerInputWithOutDeleteField: {stringVariable: name}", Goto("on")}},
        {"Options", {Option("go", "on"), Default(1min, "on")}},
        {"BetweenFlowcharts", {GotoChart("A_slow")}},
    };
}

enum class Interruption { Redirect, Stop, Restart };

/// B interrupts `offset` after A has begun to wait. A restarted story rests at B's option, since nobody takes it again.
support::GameSetup StoryThatWaits(Commands wait, Interruption interruption, TimeSpan offset) {
    const std::string interrupt = interruption == Interruption::Redirect ? Redirect("A_elsewhere")
                                  : interruption == Interruption::Stop   ? Stop("A")
                                                                         : "RestartGame";
    return Windows({{"B",
                     {Option("begin", "act")},
                     {{"act", {Wait(5s), Open("A"), Say("now", offset), interrupt, Add("x", 1), Forever}}}}},
                   {{"A", std::move(wait), {{"on", {Say("went on"), Forever}}}},
                    {"A_slow", {Wait(1min), Say("went on"), Forever}},
                    {"A_elsewhere", {Say("elsewhere"), Forever}}});
}

class Interruptions : public testing::TestWithParam<std::tuple<Interruption, bool>> {};

TEST_P(Interruptions, LeaveNothingOfAnyWait) {
    const auto [interruption, whileClosed] = GetParam();
    for (const TimeSpan offset : {0ms, 5ms, 12ms, 20ms, 300ms, 2000ms}) {
        for (const auto& [name, wait] : Waits()) {
            SCOPED_TRACE(fmt::format("{}, after {}", name, offset));
            Game game{StoryThatWaits(wait, interruption, offset)};
            game.ShowWindow("B");
            game.Choose("begin");
            whileClosed ? game.ReopenAfter(30s) : game.Run(10s);
            game.Run(10s, 10);
            game.Run(20h, 0.001);

            if (interruption == Interruption::Restart) {
                EXPECT_EQ(AllTexts(game), (std::map<std::string, Texts>{{"B", {}}}));
                continue;
            }
            const support::ChatView chat = game.Chat("A");
            EXPECT_EQ(chat.Texts(), interruption == Interruption::Redirect ? Texts{"elsewhere"} : Texts{});
            EXPECT_EQ(chat.options, Texts{});
            EXPECT_FALSE(chat.input);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SecondStory, Interruptions,
                         testing::Combine(testing::Values(Interruption::Redirect, Interruption::Stop,
                                                          Interruption::Restart),
                                          testing::Bool()),
                         [](const auto& info) {
                             return engine::NameOf(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "WhileClosed" : "Live");
                         });

}  // namespace
}  // namespace script
