#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace flowchart {

using CsvRow = std::vector<std::string>;

/// Splits comma-separated text into rows of cells. A quoted cell may hold commas, line breaks and doubled quotes.
/// Empty lines and carriage returns are dropped. Throws `engine::DataError` for a quote that is never closed; `path`
/// is for that message.
std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view path);

}  // namespace flowchart
