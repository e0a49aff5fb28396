#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "flowchart/Variable.h"

namespace flowchart {
class Flowchart;
}

namespace common {

class VariableDicTable;

/// The saved form of the story variables: for each kind, a list of keys and a list of their values.
struct VariableArrayTable {
    std::vector<std::string> intVariablesKey;
    std::vector<int> intVariablesValue;
    std::vector<std::string> boolVariablesKey;
    std::vector<bool> boolVariablesValue;
    std::vector<std::string> floatVariablesKey;
    std::vector<float> floatVariablesValue;
    std::vector<std::string> stringVariablesKey;
    std::vector<std::string> stringVariablesValue;

    void Fields(auto& field) {
        field("intVariablesKey", intVariablesKey);
        field("intVariablesValue", intVariablesValue);
        field("boolVariablesKey", boolVariablesKey);
        field("boolVariablesValue", boolVariablesValue);
        field("floatVariablesKey", floatVariablesKey);
        field("floatVariablesValue", floatVariablesValue);
        field("stringVariablesKey", stringVariablesKey);
        field("stringVariablesValue", stringVariablesValue);
    }

    void Append(const std::string& key, const flowchart::Value& value);

    /// Both throw `std::invalid_argument` for a repeated key, or for lists of unequal length.
    VariableDicTable ToDicTable() const;
    void AddTo(VariableDicTable& table) const;

    /// The saved text variable of that name, or the empty text.
    std::string StringOf(std::string_view key) const;
};

/// The story variables that outlast a flowchart and a run. Variables of different kinds may share a key.
class VariableDicTable {
public:
    struct Entry {
        std::string key;
        flowchart::Value value;
    };

    /// In the order in which they were first stored.
    const std::vector<Entry>& Entries() const { return entries; }

    /// The stored value of that key that is of the same kind as `like`, or null.
    const flowchart::Value* Find(const std::string& key, const flowchart::Value& like) const;

    void Store(const std::string& key, flowchart::Value value);
    void Store(const flowchart::Variable& variable) { Store(variable.Key(), variable.GetValue()); }

    /// Gives the variable its stored value, if there is one.
    void Overlay(flowchart::Variable& variable) const;
    /// The same for every public variable of the flowchart.
    void OverlayOn(flowchart::Flowchart& flowchart) const;

    VariableArrayTable ToArrayTable() const;

private:
    std::vector<Entry> entries;
    std::array<std::unordered_map<std::string, std::size_t>, std::variant_size_v<flowchart::Value>> indexByKind;
};

/// Sets a variable that the program provides, if the flowchart declares it.
void ProvideVariable(flowchart::Flowchart& flowchart, std::string_view key, flowchart::Value value);

}  // namespace common
