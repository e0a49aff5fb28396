/*
 * Carries the story variables between their saved lists, a lookup table and the variables of a
 * flowchart. The kind of a value is its index in the `Value` variant, and it is part of the
 * identity of a variable: an int and a bool of the same key are two entries. Reading the saved
 * lists is strict and throws on bad data, while `Store` simply replaces an older value.
 */
#include "common/commands/VariableTables.h"

#include <stdexcept>

#include "flowchart/Flowchart.h"

namespace common {
namespace {

using flowchart::Value;

template <class T>
void AppendIfOfKind(std::vector<std::string>& keys, std::vector<T>& values, const std::string& key,
                    const Value& value) {
    // `Append` tries the kinds in turn, and one that does not match adds nothing. Key and value
    // are pushed together, which keeps the two lists equal in length.
    if (!std::holds_alternative<T>(value)) return;
    keys.push_back(key);
    values.push_back(std::get<T>(value));
}

template <class T>
void AddAll(VariableDicTable& table, const std::vector<std::string>& keys, const std::vector<T>& values) {
    if (keys.size() != values.size()) throw std::invalid_argument("the variables' keys and values differ in number");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Naming `T` fixes the variant's alternative, and so the index in which the entry lands.
        const Value value{T{values[i]}};
        // This also catches a key that the table held before the call, so `AddTo` cannot be used
        // to overwrite. Entries added before the throw stay in the table.
        if (table.Find(keys[i], value)) throw std::invalid_argument("the variable " + keys[i] + " is listed twice");
        table.Store(keys[i], value);
    }
}

}  // namespace

void VariableArrayTable::Append(const std::string& key, const Value& value) {
    AppendIfOfKind(intVariablesKey, intVariablesValue, key, value);
    AppendIfOfKind(boolVariablesKey, boolVariablesValue, key, value);
    AppendIfOfKind(floatVariablesKey, floatVariablesValue, key, value);
    AppendIfOfKind(stringVariablesKey, stringVariablesValue, key, value);
}

VariableDicTable VariableArrayTable::ToDicTable() const {
    VariableDicTable table;
    AddTo(table);
    return table;
}

// The entries come kind by kind, so the order between kinds is lost in the saved form: a text
// stored before an int comes back after it.
void VariableArrayTable::AddTo(VariableDicTable& table) const {
    AddAll(table, intVariablesKey, intVariablesValue);
    AddAll(table, boolVariablesKey, boolVariablesValue);
    AddAll(table, floatVariablesKey, floatVariablesValue);
    AddAll(table, stringVariablesKey, stringVariablesValue);
}

std::string VariableArrayTable::StringOf(std::string_view key) const {
    // Lengths are not checked beforehand here, so both lists bound the loop. The first match wins.
    for (std::size_t i = 0; i < stringVariablesKey.size() && i < stringVariablesValue.size(); ++i) {
        if (stringVariablesKey[i] == key) return stringVariablesValue[i];
    }
    return {};
}

const Value* VariableDicTable::Find(const std::string& key, const Value& like) const {
    // Just the kind of `like` matters, not its value.
    const auto& index = indexByKind[like.index()];
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &entries[found->second].value;
}

void VariableDicTable::Store(const std::string& key, Value value) {
    // A new key gets the place that the push below will fill: with 3 entries, index 3. A known key
    // keeps its place, and since no entry is removed, the indexes stay valid.
    const auto [place, isNew] = indexByKind[value.index()].try_emplace(key, entries.size());
    if (isNew) {
        entries.push_back({key, std::move(value)});
    } else {
        entries[place->second].value = std::move(value);
    }
}

void VariableDicTable::Overlay(flowchart::Variable& variable) const {
    // The lookup goes by the variable's present kind, so a stored value of another kind leaves it
    // unchanged.
    if (const Value* stored = Find(variable.Key(), variable.GetValue())) variable.SetValue(*stored);
}

void VariableDicTable::OverlayOn(flowchart::Flowchart& flowchart) const {
    for (flowchart::Variable& variable : flowchart.Variables()) {
        if (variable.IsPublic()) Overlay(variable);
    }
}

VariableArrayTable VariableDicTable::ToArrayTable() const {
    VariableArrayTable table;
    for (const auto& [key, value] : entries) table.Append(key, value);
    return table;
}

void ProvideVariable(flowchart::Flowchart& flowchart, std::string_view key, Value value) {
    if (flowchart::Variable* variable = flowchart.FindVariable(key)) variable->SetValue(std::move(value));
}

}  // namespace common
