#pragma once

#include "common/Funcs.h"
#include "dlc/managers/WindowTable.h"

/// Store a flowchart's name for a window without its copy suffix.
namespace dlc::DictionaryExtensions {

inline void AddWithResetFlowchartName(WindowTable<std::string>& names, std::string_view key, std::string_view value) {
    names[key] = common::Funcs::ResetFlowchartName(value);
}

/// Only when the key is new, which it tells. `resetName` is set either way.
inline bool TryAddWithResetFlowchartName(WindowTable<std::string>& names, std::string_view key, std::string_view value,
                                         std::string& resetName) {
    resetName = common::Funcs::ResetFlowchartName(value);
    if (names.Find(key)) return false;
    names[key] = resetName;
    return true;
}

}  // namespace dlc::DictionaryExtensions
