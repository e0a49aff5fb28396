#pragma once

#include <map>
#include <string>
#include <string_view>

#include "flowchart/Csv.h"

namespace engine {
struct ResourceFile;
}

namespace flowchart {

/// Texts by key and language, from a file with the header `Key,Standard,en-us`.
class StringTable {
public:
    static constexpr std::string_view StandardLanguage = "Standard";

    static constexpr std::string_view Extensions[] = {".csv"};
    static StringTable Load(const engine::ResourceFile& file);

    explicit StringTable(std::vector<CsvRow> table);

    /// An empty cell or a missing column falls back to the standard text. Null when there is none either.
    const std::string* Find(std::string_view key, std::string_view languageCode) const;

private:
    const std::string* Cell(const CsvRow& row, std::string_view languageCode) const;

    CsvRow header;
    std::map<std::string, CsvRow, std::less<>> rows;
};

}  // namespace flowchart
