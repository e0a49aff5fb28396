/*
 * Runs small story blocks and checks how a block moves from command to command: when it waits,
 * stops, jumps, fails or is started by an event. The fixture's Load turns YAML into a flowchart,
 * and the commands in it leave their marks in trace.lines. Say continues at once, while Hold keeps
 * its block waiting until a test or the passing of frames changes something.
 */
#include "flowchart/TestCommands.h"

namespace flowchart {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Blocks = FlowchartTest;

TEST_F(Blocks, ContinuingFromOutsideWaitsForTheFrameAndCountsOnce) {
    Block& block = *Load(
                        "blocks: {a: [Say: {text: one}, Hold, Say: {text: off, enabled: false}, Say: {text: two}, "
                        "Hold, Say: {text: three}]}")
                        .FindBlock("a");
    block.Execute();
    Command& held = *block.ActiveCommand();
    held.Continue();
    // Repeating the request within a frame must not add a step, or the block would pass the second
    // Hold as well and say "three".
    held.Continue();
    EXPECT_THAT(trace.lines, ElementsAre("one"));

    sandbox.Frames(3);
    EXPECT_THAT(trace.lines, ElementsAre("one", "two"));
}

TEST_F(Blocks, StoppingEndsTheCommandsWorkAndAPendingStep) {
    Block& block = *Load("blocks: {a: [Hold, Say: {text: late}]}").FindBlock("a");
    block.Execute();
    block.Stop();
    block.Execute();
    // This Hold has been told to continue, so stopping now drops the pending step and adds no
    // second "stopped". Two seconds then show that neither timer survived.
    block.ActiveCommand()->Continue();
    block.GetFlowchart().StopAllBlocks();
    sandbox.Run(2s);
    EXPECT_THAT(trace.lines, ElementsAre("stopped"));
    EXPECT_FALSE(block.IsExecuting());
}

TEST_F(Blocks, JumpsDoNotDeepenTheStackAndAnEndlessLoopIsStopped) {
    // The text goes through fmt::format, so doubled braces give single ones and the lone pair
    // takes the limit.
    constexpr auto Loop = R"(
variables: {{n: {{type: int}}}}
blocks:
  a:
    - Set: {{anyVar: {{variable: n, value: 1}}, setOperator: Add}}
    - JumpIf: {{variable: n, compareOperator: NotEquals, integerData: {}, targetBlock: a}}
    - Say: {{text: "{{$n}}"}}
)";
    // A round is two commands, Set and JumpIf, so 40,000 rounds make 80,000 commands and stay
    // under the limit of 100,000.
    Load(fmt::format(Loop, 40'000)).ExecuteBlock("a");
    EXPECT_THAT(trace.lines, ElementsAre("40000"));

    Load(fmt::format(Loop, -1)).ExecuteBlock("a");
    EXPECT_THAT(trace.lines, IsEmpty());
    EXPECT_TRUE(support::TookError("story2.yaml:5: 100000 commands in a row"));
}

TEST_F(Blocks, ACommandMayDestroyItsFlowchartOrThrow) {
    Flowchart& flowchart = Load("blocks: {a: [Throw, Say: {text: no}], b: [Vanish, Say: {text: no}]}");
    flowchart.ExecuteBlock("a");
    EXPECT_TRUE(support::TookError("broken command"));

    const engine::Handle<Command> command = flowchart.FindBlock("a")->CommandAt(0);
    // Vanish destroys the flowchart while its block is running, so the reference must not be used
    // after this call.
    flowchart.ExecuteBlock("b");
    EXPECT_FALSE(command);
    sandbox.Frames(2);
    EXPECT_THAT(trace.lines, IsEmpty());
}

TEST_F(Blocks, AnEventStartsTheBlocksBoundToIt) {
    Load("{eventHandlers: {b: OnDawn}, blocks: {a: [Say: {text: a}], b: [Say: {text: b}]}}").RaiseEvent("OnDawn");
    EXPECT_THAT(trace.lines, ElementsAre("b"));
}

}  // namespace
}  // namespace flowchart
