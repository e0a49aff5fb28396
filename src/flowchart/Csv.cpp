#include "flowchart/Csv.h"

#include <algorithm>

#include "engine/DataNode.h"

namespace flowchart {
namespace {

class CsvParser {
public:
    CsvParser(std::string_view text, std::string_view path) : text(text), rest(text), path(path) {}

    std::vector<CsvRow> ReadRows() {
        std::vector<CsvRow> rows;
        while (!rest.empty()) {
            CsvRow row{ReadCell()};
            while (Skip(',')) row.push_back(ReadCell());
            Skip('\n');
            if (row.size() > 1 || !row.front().empty()) rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    std::string ReadCell() {
        std::string cell = Skip('"') ? ReadQuoted() : std::string{};
        cell += TakeUntil(",\n");
        std::erase(cell, '\r');
        return cell;
    }

    std::string ReadQuoted() {
        const std::string_view before = text.substr(0, text.size() - rest.size());
        std::string cell;
        while (true) {
            cell += TakeUntil("\"");
            if (!Skip('"')) {
                const int line = static_cast<int>(std::ranges::count(before, '\n')) + 1;
                throw engine::DataError(path, line, "this quote is never closed");
            }
            if (!Skip('"')) return cell;
            cell += '"';
        }
    }

    std::string_view TakeUntil(std::string_view stops) {
        const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
        rest.remove_prefix(taken.size());
        return taken;
    }

    bool Skip(char wanted) {
        if (!rest.starts_with(wanted)) return false;
        rest.remove_prefix(1);
        return true;
    }

    std::string_view text;
    std::string_view rest;
    std::string_view path;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view path) {
    return CsvParser{text, path}.ReadRows();
}

}  // namespace flowchart
