#include "flowchart/Variable.h"

#include <cmath>
#include <cstdint>

#include "engine/Log.h"

namespace flowchart {
namespace {

template <class Number>
std::optional<Number> CalculateNumber(Number current, SetOperator setOperator, Number operand) {
    switch (setOperator) {
        case SetOperator::Assign: return operand;
        case SetOperator::Negate: return -operand;
        case SetOperator::Add: return current + operand;
        case SetOperator::Subtract: return current - operand;
        case SetOperator::Multiply: return current * operand;
        case SetOperator::Divide: return current / operand;
    }
    return std::nullopt;
}

std::optional<Value> CalculateKind(int current, SetOperator setOperator, int operand) {
    if (setOperator == SetOperator::Divide && operand == 0) return std::nullopt;
    // No result overflows 64 bits, and narrowing wraps.
    const auto wide = CalculateNumber<std::int64_t>(current, setOperator, operand);
    if (!wide) return std::nullopt;
    return static_cast<int>(*wide);
}

// A division by 0 or an overflow has no result: a save that held an infinity or NaN would not load.
std::optional<Value> CalculateKind(float current, SetOperator setOperator, float operand) {
    const auto result = CalculateNumber(current, setOperator, operand);
    if (!result || !std::isfinite(*result)) return std::nullopt;
    return *result;
}

std::optional<Value> CalculateKind(bool /*current*/, SetOperator setOperator, bool operand) {
    if (setOperator == SetOperator::Assign) return operand;
    if (setOperator == SetOperator::Negate) return !operand;
    return std::nullopt;
}

std::optional<Value> CalculateKind(const std::string& /*current*/, SetOperator setOperator,
                                   const std::string& operand) {
    if (setOperator == SetOperator::Assign) return operand;
    return std::nullopt;
}

}  // namespace

std::string_view KindName(const Value& value) {
    constexpr std::string_view Names[] = {"bool", "int", "float", "string"};
    return Names[value.index()];
}

std::string ToText(const Value& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string_view Describe(CompareOperator compareOperator) {
    constexpr std::string_view Signs[] = {"==", "!=", "<", ">", "<=", ">="};
    return Signs[static_cast<int>(compareOperator)];
}

std::string_view Describe(SetOperator setOperator) {
    constexpr std::string_view Signs[] = {"=", "=!", "+=", "-=", "*=", "/="};
    return Signs[static_cast<int>(setOperator)];
}

std::optional<bool> Compare(const Value& left, CompareOperator compareOperator, const Value& right) {
    if (compareOperator == CompareOperator::Equals) return left == right;
    if (compareOperator == CompareOperator::NotEquals) return left != right;
    if (!std::holds_alternative<int>(left) && !std::holds_alternative<float>(left)) return std::nullopt;

    switch (compareOperator) {
        case CompareOperator::LessThan: return left < right;
        case CompareOperator::GreaterThan: return left > right;
        case CompareOperator::LessThanOrEquals: return left <= right;
        case CompareOperator::GreaterThanOrEquals: return left >= right;
        default: return std::nullopt;
    }
}

std::optional<Value> Calculate(const Value& current, SetOperator setOperator, const Value& operand) {
    if (current.index() != operand.index()) return std::nullopt;
    const auto calculate = [&]<class T>(const T& held) {
        return CalculateKind(held, setOperator, std::get<T>(operand));
    };
    return std::visit(calculate, current);
}

void Variable::SetValue(Value newValue) {
    if (newValue.index() != value.index()) {
        engine::LogError("The {} variable \"{}\" cannot take a {}", KindName(value), key, KindName(newValue));
        return;
    }
    value = std::move(newValue);
}

}  // namespace flowchart
