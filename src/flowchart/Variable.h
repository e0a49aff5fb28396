#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace flowchart {

/// What a story variable can hold. A variable keeps the kind that it was declared with.
using Value = std::variant<bool, int, float, std::string>;

enum class CompareOperator { Equals, NotEquals, LessThan, GreaterThan, LessThanOrEquals, GreaterThanOrEquals };
enum class SetOperator { Assign, Negate, Add, Subtract, Multiply, Divide };

/// The kind's name in a story file: "bool", "int", "float" or "string".
std::string_view KindName(const Value& value);

/// The value as it appears in a message: "True", "3", "0.5" or the text itself.
std::string ToText(const Value& value);

/// The operator's sign in a summary line, such as "<=" or "+=".
std::string_view Describe(CompareOperator compareOperator);
std::string_view Describe(SetOperator setOperator);

/// Compares two values of one kind. Nothing when that kind lacks the operator.
std::optional<bool> Compare(const Value& left, CompareOperator compareOperator, const Value& right);

/// What `current` becomes under the operator. Nothing when its kind lacks the operator, or for an integer divided by
/// zero. Integers wrap.
std::optional<Value> Calculate(const Value& current, SetOperator setOperator, const Value& operand);

/// Public variables are shared with the story's persistent table; private ones start afresh with their flowchart.
enum class VariableScope { Private, Public };

/// A named, typed value of one flowchart.
class Variable {
public:
    Variable(std::string key, Value value, VariableScope scope = VariableScope::Public)
        : key(std::move(key)), value(std::move(value)), scope(scope) {}

    const std::string& Key() const { return key; }
    VariableScope Scope() const { return scope; }
    bool IsPublic() const { return scope == VariableScope::Public; }

    const Value& GetValue() const { return value; }

    /// A value of another kind is a logged error and changes nothing.
    void SetValue(Value newValue);

private:
    std::string key;
    Value value;
    VariableScope scope;
};

}  // namespace flowchart
