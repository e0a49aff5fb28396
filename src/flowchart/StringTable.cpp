#include "flowchart/StringTable.h"

#include <algorithm>

#include "engine/Resources.h"

namespace flowchart {

StringTable StringTable::Load(const engine::ResourceFile& file) {
    StringTable table{ParseCsv(file.ReadText(), file.file.string())};
    if (std::ranges::count(table.header, StandardLanguage) == 0) {
        throw engine::DataError(file.file.string(), 1, "the header has no column \"Standard\"");
    }
    return table;
}

StringTable::StringTable(std::vector<CsvRow> table) {
    if (table.empty()) return;
    header = std::move(table.front());
    for (std::size_t i = 1; i < table.size(); ++i) {
        std::string key = table[i].front();
        rows.emplace(std::move(key), std::move(table[i]));
    }
}

const std::string* StringTable::Find(std::string_view key, std::string_view languageCode) const {
    const auto row = rows.find(key);
    if (row == rows.end()) return nullptr;
    const std::string* text = Cell(row->second, languageCode);
    return text ? text : Cell(row->second, StandardLanguage);
}

const std::string* StringTable::Cell(const CsvRow& row, std::string_view languageCode) const {
    const auto column = static_cast<std::size_t>(std::ranges::find(header, languageCode) - header.begin());
    if (column >= std::min(header.size(), row.size()) || row[column].empty()) return nullptr;
    return &row[column];
}

}  // namespace flowchart
