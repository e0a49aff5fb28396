/*
 * Checks how story YAML becomes a flowchart: the mistakes it refuses, the indents it works out,
 * the cache between file and instances, and the forms a condition can take. Most of the tests go
 * through the fixture's Load, which stores the text under a new story name and clears the trace.
 * Nothing is executed here; the tests look at the loaded commands and variables or at the
 * exception.
 */
#include "flowchart/TestCommands.h"

namespace flowchart {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Reader = FlowchartTest;

TEST_F(Reader, AMistakeIsRefusedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Shout", "unknown command type \"Shout\""},
        {"Say: {txet: hi}", "unknown field \"txet\""},
        {"Say: {enabled: maybe}", "expected true or false"},
        {"Say: {indent: -1}", "an indent lies between"},
        {"{Say: , text: hi}", "\"text\" stands beside Say"},
        {"[Say]", "expected a command"},
        {"JumpIf: {targetBlock: nowhere}", "this file has no block \"nowhere\""},
        {"JumpIf: {conditions: [{variable: m}]}", "this file has no variable \"m\""},
        {"JumpIf: {conditions: [{variable: n, value: 1.5}]}", "expected a whole number"},
        {"Set: {anyVar: {variable: n, valueOf: s}}", "\"s\" is of type string"},
        {"Set: {setOperator: Halve}", "\"Halve\" is not one of"},
    };
    for (const auto& [command, problem] : cases) {
        const std::string yaml = "variables: {n: {type: int}, s: {type: string}}\nblocks:\n  a:\n    - " + command;
        EXPECT_THAT([&] { Load(yaml); }, testing::ThrowsMessage<engine::DataError>(HasSubstr(".yaml:4: " + problem)));
    }
    // A file that does not exist is no mistake in a story: it gives null and no exception.
    EXPECT_EQ(Flowchart::Load("absent", registry), nullptr);
}

TEST_F(Reader, IndentsFollowTheMarkersUnlessGiven) {
    std::vector<int> levels;
    const Flowchart& flowchart = Load("blocks: {a: [Open, Open, Say, Close, Turn, Say: {indent: 5}, Close, Close]}");
    for (const auto& command : flowchart.FindBlock("a")->Commands()) levels.push_back(command->IndentLevel());
    // A closing marker stands one level lower itself, an opening one raises what follows, and Turn
    // does both. The given 5 affects just its own command, as the next Close is back at 0, and the
    // surplus Close does not go below 0.
    EXPECT_THAT(levels, ElementsAre(0, 1, 2, 1, 0, 5, 0, 0));
}

TEST_F(Reader, InstancesComeFromTheCacheAndShareNothing) {
    Load("{variables: {n: {type: int, value: 1}}, blocks: {a: [Say]}}").FindVariable("n")->SetValue(2);
    // Parsing this would be refused, so the load below succeeds just because story1 was cached
    // under the name that the first Load gave it. The value 1 shows that the other instance's
    // change to 2 did not reach the cache.
    sandbox.AddResource("story1.yaml", "no longer: [valid");
    EXPECT_EQ(Flowchart::Load("story1", registry)->FindVariable("n")->GetValue(), Value{1});
}

TEST_F(Reader, ConditionsInEveryFormAreEvaluated) {
    // Without anyOrAllConditions one match is enough, and no conditions at all do not hold, even
    // under All. Position counts for an empty entry: last it gives false, first it gives true. In
    // the final case n is 3 and limit is 4, so it holds because the outer variable is compared
    // with the value inside anyVar.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"anyOrAllConditions: All", false},
        {"conditions: [{variable: n, value: 3}, {variable: s, value: y}]", true},
        {"conditions: [{variable: n, value: 3}, {variable: s, value: y}], anyOrAllConditions: All", false},
        {"conditions: [{variable: n, compareOperator: LessThan, valueOf: limit}]", true},
        {"conditions: [{variable: n, value: 3}, {}]", false},
        {"conditions: [{}, {variable: n, value: 3}]", true},
        {"anyVar: {variable: n, value: 2}, compareOperator: GreaterThan", true},
        {"variable: s, stringData: x, integerData: 9", true},
        {"variable: n, anyVar: {variable: limit, value: 3}", true},
    };
    for (const auto& [fields, holds] : cases) {
        Flowchart& flowchart = Load(
            "variables: {n: {type: int, value: 3}, limit: {type: int, value: 4}, s: {type: string, value: x}}\n"
            "blocks: {a: [JumpIf: {" +
            fields + "}]}");
        // The condition is evaluated by itself, as these JumpIfs have no target block to execute.
        EXPECT_EQ(static_cast<JumpIf*>(flowchart.FindBlock("a")->CommandAt(0))->condition.Evaluate(), holds) << fields;
    }
}

}  // namespace
}  // namespace flowchart
