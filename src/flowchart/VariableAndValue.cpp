#include "flowchart/VariableAndValue.h"

#include "engine/Enum.h"
#include "engine/Log.h"

namespace flowchart {

bool VariableAndValue::Compare(CompareOperator compareOperator) const {
    if (!variable) return false;
    const auto result = flowchart::Compare(variable->GetValue(), compareOperator, Operand());
    if (!result) {
        engine::LogError("The {} variable \"{}\" cannot be compared with {}", KindName(variable->GetValue()),
                         variable->Key(), engine::NameOf(compareOperator));
    }
    return result.value_or(false);
}

void VariableAndValue::SetOp(SetOperator setOperator) const {
    if (!variable) return;
    if (auto result = Calculate(variable->GetValue(), setOperator, Operand())) {
        variable->SetValue(std::move(*result));
    } else {
        engine::LogError("The {} variable \"{}\" is left as it is: {} with {} has no result",
                         KindName(variable->GetValue()), variable->Key(), engine::NameOf(setOperator),
                         ToText(Operand()));
    }
}

std::string VariableAndValue::DescribeOperand() const {
    if (valueOf) return valueOf->Key();
    if (const auto* text = std::get_if<std::string>(&value)) return fmt::format("\"{}\"", *text);
    return ToText(value);
}

}  // namespace flowchart
