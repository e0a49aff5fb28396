#include "flowchart/Conditions.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Text.h"
#include "flowchart/FieldReader.h"

namespace flowchart {
namespace {

ConditionExpression ReadExpression(FieldReader field) {
    ConditionExpression expression;
    field("compareOperator", expression.compareOperator);
    if (field.Node().Find("anyVar")) {
        field("anyVar", expression.anyVar);
    } else {
        field.ReadPair(expression.anyVar);
    }
    field.RefuseUnknownFields();
    return expression;
}

}  // namespace

void ConditionList::Fields(FieldReader& field) {
    field("anyOrAllConditions", anyOrAllConditions);
    if (const engine::DataNode* list = field.Take("conditions")) {
        for (const engine::DataNode& item : list->AsList()) conditions.push_back(ReadExpression(field.Nested(item)));
    }

    ConditionExpression legacy;
    field("compareOperator", legacy.compareOperator);
    field("anyVar", legacy.anyVar);
    field.ReadLegacyPair(legacy.anyVar);
    if (legacy.anyVar.variable && std::ranges::count(conditions, legacy) == 0) conditions.push_back(legacy);
}

bool ConditionList::Evaluate() const {
    bool any = false;
    bool all = !conditions.empty();
    for (const auto& [compareOperator, anyVar] : conditions) {
        const bool holds = anyVar.Compare(compareOperator);
        any = anyVar.variable && (any || holds);
        all = all && holds;
    }
    return anyOrAllConditions == AnyOrAll::All ? all : any;
}

bool ConditionList::HasNeededProperties() const {
    const auto namesVariable = [](const ConditionExpression& each) { return each.anyVar.variable != nullptr; };
    return !conditions.empty() && std::ranges::all_of(conditions, namesVariable);
}

bool ConditionList::HasReference(const Variable& variable) const {
    return std::ranges::any_of(conditions, [&](const auto& each) { return each.anyVar.HasReference(variable); });
}

std::string ConditionList::Describe() const {
    std::vector<std::string> parts;
    for (const auto& [compareOperator, anyVar] : conditions) {
        if (!anyVar.variable) continue;
        parts.push_back(fmt::format("{} {} {}", anyVar.variable->Key(), flowchart::Describe(compareOperator),
                                    anyVar.DescribeOperand()));
    }
    return engine::Join(parts, anyOrAllConditions == AnyOrAll::All ? " <b>AND</b> " : " <b>OR</b> ");
}

}  // namespace flowchart
