#pragma once

#include <string>

#include "flowchart/Variable.h"

namespace flowchart {

/// A variable and the operand to compare it with or to apply to it: a literal, or another variable of the same kind.
struct VariableAndValue {
    Variable* variable = nullptr;
    Value value;
    Variable* valueOf = nullptr;

    const Value& Operand() const { return valueOf ? valueOf->GetValue() : value; }

    /// False without a variable. An operator that the variable's kind lacks is a logged error, and false.
    bool Compare(CompareOperator compareOperator) const;

    /// Changes the variable, if there is one. An operation that has no result is a logged error and changes nothing.
    void SetOp(SetOperator setOperator) const;

    bool HasReference(const Variable& other) const { return variable == &other || valueOf == &other; }

    /// For summary lines: the literal (a text in quotes), or the other variable's key.
    std::string DescribeOperand() const;

    bool operator==(const VariableAndValue&) const = default;
};

}  // namespace flowchart
