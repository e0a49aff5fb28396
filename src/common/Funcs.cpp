/*
 * Cuts names apart and swaps spaces by plain text search, without keeping any state.
 */
#include "common/Funcs.h"

#include <stdexcept>

#include "engine/Text.h"

namespace common::Funcs {

std::string ResetFlowchartName(std::string_view flowchartName) {
    if (flowchartName.ends_with(CopySuffix)) flowchartName.remove_suffix(CopySuffix.size());
    return std::string{flowchartName};
}

std::string GetDlcFlowChartWindowKey(std::string_view text) {
    constexpr std::string_view Prefix = "Dlc_";
    // The search starts behind the prefix, to find the underscore that ends the key: in
    // "Dlc_Key_1-1" it is at 7, so three characters are taken from 4.
    const auto end = text.find('_', Prefix.size());
    if (!text.starts_with(Prefix) || end == std::string_view::npos) throw std::invalid_argument("Invalid input format");
    return std::string{text.substr(Prefix.size(), end - Prefix.size())};
}

std::string ReplaceBetterSpace(std::string_view str) {
    return engine::ReplaceAll(str, " ", "\u00A0");
}

}  // namespace common::Funcs
