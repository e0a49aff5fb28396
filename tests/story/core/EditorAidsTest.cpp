/*
 * Loads small flowcharts into a bare sandbox and asks single commands whether their fields and
 * their place in the block are valid. No game is started, so the check has to work from the
 * flowchart and its resources alone.
 */
#include <gtest/gtest.h>

#include "flowchart/Flowchart.h"
#include "story/commands/StoryCommands.h"
#include "support/LogWatch.h"
#include "support/Sandbox.h"

namespace story {
namespace {

TEST(EditorAids, JudgeACommandsFieldsAndPlaceWithNoGameRunning) {
    struct Case {
        std::string block;
        int judged;
        bool isValid;
    };
    // Used as a prefix, it makes the If command number 0, so the command to be judged is number 1.
    const std::string condition = "If: {conditions: [{variable: n}]}, ";
    // A command that ends the story is refused when another follows it directly. Inside an If it
    // is accepted, since the commands after EndIf can still be reached when the condition is
    // false.
    const Case cases[] = {
        {"OziraMessage", 0, false},
        {"WaitPreciseTime: {hourNum: 8, minuteNum: 0}, EndMark", 0, true},
        {"WaitPreciseTime: {hourNum: 8}, EndMark", 0, false},
        {"GetAchievement, EndMark", 0, false},
        {"EndMark, EndMark", 0, false},
        {"RestartGame, EndMark", 0, false},
        {condition + "RestartGame, EndIf, EndMark", 1, true},
        {"CallFlowchart: {flowchartName: Nowhere}", 0, false},
        {"CallDailyPart", 0, true},
        {"InvisibleChoice: {targetBlock: a}", 0, false},
        {"InvisibleChoice: {targetBlock: a, rule: OnClickEH}, EndMark", 0, false},
        {condition + "InvisibleChoice: {targetBlock: a, rule: OnClickEH}, EndIf, " + condition + "EndIf", 1, true},
    };
    for (const auto& [block, judged, isValid] : cases) {
        support::Sandbox sandbox;
        sandbox.AddResource("story.yaml", "{variables: {n: {type: int}}, blocks: {a: [" + block + "]}}");
        const auto flowchart = flowchart::Flowchart::Load("story", StoryCommands());
        EXPECT_EQ(flowchart->FindBlock("a")->CommandAt(judged)->CheckValid(), isValid) << block;
        // A refused command reports its reason to the log, which is taken here so that it does not
        // remain for the next case.
        if (!isValid) support::TookError("");
    }
}

}  // namespace
}  // namespace story
