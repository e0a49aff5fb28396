#pragma once

#include <string>

#include "flowchart/VariableAndValue.h"

namespace flowchart {

class FieldReader;

/// The change that a command makes to one variable.
struct SetOperation {
    VariableAndValue anyVar;
    SetOperator setOperator = SetOperator::Assign;

    /// Reads the operation among its command's own fields. The older form (`variable` with `integerData` and its
    /// like) becomes `anyVar`.
    void Fields(FieldReader& field);

    void Apply() const { anyVar.SetOp(setOperator); }

    /// For summary lines: `tries += 1`. Empty without a variable.
    std::string Describe() const;
};

}  // namespace flowchart
