#pragma once

#include <string>
#include <string_view>

/// Rules about the names of flowcharts, and the spacing of shown texts.
namespace common::Funcs {

/// What a copy of a template carries at the end of its name.
inline constexpr std::string_view CopySuffix = "(Clone)";

/// The name without one trailing copy suffix.
std::string ResetFlowchartName(std::string_view flowchartName);

/// "Dlc_Key_1-1" gives "Key". Throws `std::invalid_argument` for a name of another form.
std::string GetDlcFlowChartWindowKey(std::string_view text);

/// The text with every space turned into a no-break space.
std::string ReplaceBetterSpace(std::string_view str);

}  // namespace common::Funcs
