#include "flowchart/Csv.h"

#include <fmt/core.h>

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

    // A quote that ends a cell stands before a comma or the line's end. Any other is the next cell's opening quote,
    // and the cell before it was never closed: read on, it would swallow the rows in between.
    std::string ReadQuoted() {
        const int line = LineOf(rest);
        std::string cell;
        while (true) {
            cell += TakeUntil("\"");
            if (!Skip('"')) throw engine::DataError(path, line, "this quote is never closed");
            if (Skip('"')) {
                cell += '"';
            } else if (rest.empty() || rest.starts_with(',') || rest.starts_with('\n') || rest.starts_with('\r')) {
                return cell;
            } else {
                const int closing = LineOf(rest);
                throw engine::DataError(path, line,
                                        closing == line ? "a quoted cell goes on after its closing quote"
                                                        : fmt::format("this quote is never closed: the one on line "
                                                                      "{} does not end the cell",
                                                                      closing));
            }
        }
    }

    int LineOf(std::string_view tail) const {
        return static_cast<int>(std::ranges::count(text.substr(0, text.size() - tail.size()), '\n')) + 1;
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
