/*
 * Converts the story variables between the keyed table and the parallel lists of a save. Writing
 * sorts the entries into two groups by key; reading merges both groups into one table again.
 */
#include "dlc/managers/DlcVariableTables.h"

#include "engine/Text.h"

namespace dlc {

VariableArrayTable VariableArrayTable::From(const VariableDicTable& table) {
    VariableArrayTable saved;
    for (const auto& [key, value] : table.Entries()) {
        // A reference, so that `Append` changes the result itself; choosing `saved` binds the
        // lists of its base class.
        common::VariableArrayTable& lists = engine::Contains(key, "_Keeping") ? saved.keeping : saved;
        lists.Append(key, value);
    }
    return saved;
}

VariableDicTable VariableArrayTable::ToDicTable() const {
    VariableDicTable table;
    AddTo(table);
    keeping.AddTo(table);
    return table;
}

std::vector<std::string> VariableArrayTable::KeepingKeys() const {
    std::vector<std::string> keys;
    for (const auto* list : {&keeping.intVariablesKey, &keeping.boolVariablesKey, &keeping.floatVariablesKey,
                             &keeping.stringVariablesKey}) {
        keys.insert(keys.end(), list->begin(), list->end());
    }
    return keys;
}

}  // namespace dlc
