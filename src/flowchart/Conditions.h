#pragma once

#include <string>
#include <vector>

#include "flowchart/VariableAndValue.h"

namespace flowchart {

class FieldReader;

enum class AnyOrAll { Any, All };

/// One comparison of a condition list.
struct ConditionExpression {
    CompareOperator compareOperator = CompareOperator::Equals;
    VariableAndValue anyVar;

    bool operator==(const ConditionExpression&) const = default;
};

/// The condition of a command: comparisons of which any or all must hold.
struct ConditionList {
    AnyOrAll anyOrAllConditions = AnyOrAll::Any;
    std::vector<ConditionExpression> conditions;

    /// Reads the list among its command's own fields. The older single-condition forms join the list.
    void Fields(FieldReader& field);

    /// An empty list is false. An expression without a variable undoes those before it.
    bool Evaluate() const;

    /// Whether the list is not empty and every expression names a variable.
    bool HasNeededProperties() const;

    bool HasReference(const Variable& variable) const;

    /// For summary lines: `tries < 3 <b>AND</b> met == True`.
    std::string Describe() const;
};

}  // namespace flowchart
