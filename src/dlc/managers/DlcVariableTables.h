#pragma once

#include "common/commands/VariableTables.h"

namespace dlc {

using common::VariableDicTable;

/// The saved form of the shared story variables. Those with "_Keeping" in their name have lists of their own.
struct VariableArrayTable : common::VariableArrayTable {
    common::VariableArrayTable keeping;

    void Fields(auto& field) {
        common::VariableArrayTable::Fields(field);
        field("keepingIntVariablesKey", keeping.intVariablesKey);
        field("keepingIntVariablesValue", keeping.intVariablesValue);
        field("keepingBoolVariablesKey", keeping.boolVariablesKey);
        field("keepingBoolVariablesValue", keeping.boolVariablesValue);
        field("keepingFloatVariablesKey", keeping.floatVariablesKey);
        field("keepingFloatVariablesValue", keeping.floatVariablesValue);
        field("keepingStringVariablesKey", keeping.stringVariablesKey);
        field("keepingStringVariablesValue", keeping.stringVariablesValue);
    }

    static VariableArrayTable From(const VariableDicTable& table);
    /// Throws `std::invalid_argument` for a repeated key, or for lists of unequal length.
    VariableDicTable ToDicTable() const;

    std::vector<std::string> KeepingKeys() const;
    /// Whether there is a keeping variable to carry into a new game.
    bool CheckValid() const { return !KeepingKeys().empty(); }

    void ClearWithoutKeepingData() { static_cast<common::VariableArrayTable&>(*this) = {}; }
    void ClearAllData() { *this = {}; }
};

}  // namespace dlc
