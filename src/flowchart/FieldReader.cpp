#include "flowchart/FieldReader.h"

#include "flowchart/Flowchart.h"

namespace flowchart {
namespace {

Value DefaultOfKind(const Value& value) {
    return std::visit([]<class T>(const T&) { return Value{T{}}; }, value);
}

}  // namespace

void FieldReader::operator()(std::string_view name, Block*& block) {
    const engine::DataNode* given = Take(name);
    if (!given || given->AsString().empty()) return;
    block = flowchart.FindBlock(given->AsString());
    if (!block) given->Fail(fmt::format("this file has no block \"{}\"", given->AsString()));
}

void FieldReader::operator()(std::string_view name, Variable*& variable) {
    const engine::DataNode* given = Take(name);
    if (!given || given->AsString().empty()) return;
    variable = flowchart.FindVariable(given->AsString());
    if (!variable) given->Fail(fmt::format("this file has no variable \"{}\"", given->AsString()));
}

void FieldReader::operator()(std::string_view name, StringVariable& text) {
    (*this)(name, text.variable);
    if (text.variable && !std::holds_alternative<std::string>(text.variable->GetValue())) {
        Take(name)->Fail(fmt::format("\"{}\" is not a string variable", text.variable->Key()));
    }
}

void FieldReader::operator()(std::string_view name, VariableAndValue& pair) {
    const engine::DataNode* given = Take(name);
    if (!given) return;
    FieldReader field = Nested(*given);
    field.ReadPair(pair);
    field.RefuseUnknownFields();
}

void FieldReader::ReadPair(VariableAndValue& pair) {
    (*this)("variable", pair.variable);
    (*this)("valueOf", pair.valueOf);
    const engine::DataNode* literal = Take("value");
    if (!pair.variable) return;

    pair.value = DefaultOfKind(pair.variable->GetValue());
    if (literal && pair.valueOf) literal->Fail("give either value or valueOf, not both");
    if (literal) ReadSameKind(*literal, pair.value);
    if (pair.Operand().index() != pair.value.index()) {
        Take("valueOf")->Fail(fmt::format("\"{}\" is of type {}, but \"{}\" is of type {}", pair.valueOf->Key(),
                                          KindName(pair.Operand()), pair.variable->Key(), KindName(pair.value)));
    }
}

void FieldReader::ReadLegacyPair(VariableAndValue& pair) {
    Variable* variable = nullptr;
    (*this)("variable", variable);

    const std::pair<std::string_view, Value> dataFields[] = {
        {"booleanData", false}, {"integerData", 0}, {"floatData", 0.0f}, {"stringData", std::string{}}};
    for (const auto& [name, unset] : dataFields) {
        Value data = unset;
        if (const engine::DataNode* given = Take(name)) ReadSameKind(*given, data);
        if (!variable || variable->GetValue().index() != data.index()) continue;

        const bool keepsOperand = data == unset && pair.Operand().index() == data.index();
        if (!keepsOperand) pair = {.value = data};
        pair.variable = variable;
    }
}

void ReadSameKind(const engine::DataNode& node, Value& value) {
    std::visit([&](auto& held) { engine::ReadValue(node, held); }, value);
}

}  // namespace flowchart
