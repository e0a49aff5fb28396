/*
 * Checks what arithmetic on story variables gives at its edges, and how variable names inside a
 * text are replaced. An operation is applied to a single Variable without a flowchart; it leaves
 * either a new value or an error and the old value. Substitution runs through a loaded flowchart,
 * since it looks names up there.
 */
#include <climits>

#include "flowchart/TestCommands.h"

namespace flowchart {
namespace {

using namespace std::string_literals;
using Variables = FlowchartTest;

TEST_F(Variables, AnOperationGivesItsResultOrAnErrorAndNoChange) {
    struct Case {
        Value current;
        SetOperator setOperator;
        Value operand;
        // Empty where the operation must be refused.
        std::optional<Value> result;
    };
    // Whole numbers wrap, so INT_MAX + 1 is INT_MIN, and division drops the fraction, so -7 / 2 is
    // -3. Negate takes the operand and not the current value: 7 with 2 gives -2. A float result
    // must be finite: 3e38 + 3e38 exceeds the largest float and is refused, as is division by
    // zero.
    const Case cases[] = {
        {INT_MAX, SetOperator::Add, 1, INT_MIN},
        {INT_MIN, SetOperator::Divide, -1, INT_MIN},
        {-7, SetOperator::Divide, 2, -3},
        {7, SetOperator::Divide, 0, std::nullopt},
        {7, SetOperator::Negate, 2, -2},
        {1.5f, SetOperator::Multiply, 3.0f, 4.5f},
        {true, SetOperator::Negate, true, false},
        {true, SetOperator::Add, true, std::nullopt},
        {"a"s, SetOperator::Assign, "b"s, "b"s},
        {"a"s, SetOperator::Add, "b"s, std::nullopt},
        {1.5f, SetOperator::Divide, 0.0f, std::nullopt},
        {0.0f, SetOperator::Divide, 0.0f, std::nullopt},
        {3e38f, SetOperator::Add, 3e38f, std::nullopt},
    };
    for (const auto& [current, setOperator, operand, result] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", ToText(current), Describe(setOperator), ToText(operand)));
        Variable variable{"v", current};
        VariableAndValue{&variable, operand}.SetOp(setOperator);
        // Without a result, the variable must still hold what it started with.
        EXPECT_EQ(variable.GetValue(), result.value_or(current));
        // Works both ways: a refused operation has to log its error, and a successful one must
        // not.
        EXPECT_EQ(support::TookError("has no result"), !result);
    }
}

TEST_F(Variables, AreSubstitutedOnceAndUnknownNamesStay) {
    Flowchart& flowchart = Load(R"(
variables: {name: {type: string, value: "{$n}"}, n: {type: float, value: 0.1}, met: {type: bool, value: true}}
blocks: {a: []}
)");
    // A replaced text is not searched again: name gives "{$n}" and stays so, and in "{${$n}}" the
    // inner name becomes 0.1 while the outer braces remain. Unknown names and an unfinished "{$"
    // are left alone.
    EXPECT_EQ(flowchart.SubstituteVariables("{$name} {$year} {${$n}} {$met} {$"), "{$n} {$year} {$0.1} True {$");
}

}  // namespace
}  // namespace flowchart
