#include "flowchart/SetOperation.h"

#include "engine/Format.h"
#include "flowchart/FieldReader.h"

namespace flowchart {

void SetOperation::Fields(FieldReader& field) {
    field("anyVar", anyVar);
    field("setOperator", setOperator);
    field.ReadLegacyPair(anyVar);
}

std::string SetOperation::Describe() const {
    if (!anyVar.variable) return {};
    return fmt::format("{} {} {}", anyVar.variable->Key(), flowchart::Describe(setOperator), anyVar.DescribeOperand());
}

}  // namespace flowchart
