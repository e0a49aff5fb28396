/*
 * Damages the text of a file in ways that a seed can repeat. Mutated applies up to three accidents
 * in a row, each to the result of the one before, and picks between blows to raw bytes and edits
 * of whole lines. Both helpers change the string in place and need it to be non-empty, which the
 * loop checks before each accident.
 */
#include "promises/Mutation.h"

#include "engine/Text.h"

namespace promises {
namespace {

// Put in as raw text, quotes and brackets included, so a replacement can change a value's type as
// well as its size. Some, such as the 300 open brackets, break the syntax instead.
const std::vector<std::string> OddValues = {"",
                                            "0",
                                            "-1",
                                            "-2",
                                            "7",
                                            "2147483647",
                                            "-2147483648",
                                            "99999999999",
                                            "0.0",
                                            "1e38",
                                            "-1e38",
                                            "1e-45",
                                            "NaN",
                                            "Infinity",
                                            "true",
                                            "false",
                                            "null",
                                            "[]",
                                            "{}",
                                            "[1]",
                                            "[\"a\", \"a\"]",
                                            "\"\"",
                                            "\"second\"",
                                            "\"../../x\"",
                                            "\"Dlc_\"",
                                            "\"{$name}\"",
                                            "\"0001/1/1 0:00:00\"",
                                            "\"9999/12/31 23:59:59\"",
                                            "\"9998/1/1 0:00:00\"",
                                            "\"2027/2/30 1:00:00\"",
                                            "\"\\u0000\"",
                                            "\"\\udc00\"",
                                            "*a",
                                            "&a [*a]",
                                            std::string(300, '[')};

void MutateBytes(std::string& file, Dice& dice) {
    // Below needs a size above zero, and the position is then always inside the file.
    const std::size_t at = dice.Below(file.size());
    const std::size_t length = dice.Between(1, 40);
    switch (dice.Below(5)) {
        case 0: file[at] = static_cast<char>(file[at] ^ (1 << dice.Below(8))); break;
        case 1: file.resize(at); break;
        case 2: file.erase(at, length); break;
        // The string functions cut the length at the end of the file, but the zeros are written in
        // full. At position 8 of 10 bytes, a length of 40 replaces two bytes with 40 and leaves
        // 48.
        case 3: file.replace(at, length, length, '\0'); break;
        default: file.insert(at, file.substr(dice.Below(file.size()), length));
    }
}

/// Most of these leave the file well-formed, so that they reach the code behind the parser.
void MutateLines(std::string& file, Dice& dice) {
    std::vector<std::string> lines = engine::Split(file, "\n");
    std::string& line = lines[dice.Below(lines.size())];
    // May be the same line as the first, in which case a swap changes nothing.
    std::string& other = lines[dice.Below(lines.size())];
    switch (dice.Below(8)) {
        case 0: line.clear(); break;
        case 1: line += "\n" + line; break;
        case 2: std::swap(line, other); break;
        default:
            // Searching back from the end finds the innermost value, and from a random place
            // perhaps an outer one. In "count: {type: int}" the first replaces "int", the second
            // may replace "{type: int".
            const std::size_t colon = line.rfind(": ", dice.OneIn(2) ? line.size() : dice.Below(line.size()));
            const std::size_t start = colon == line.npos ? 0 : colon + 2;
            // Without a comma or brace the length becomes huge, and replace stops at the end of
            // the line.
            line.replace(start, line.find_first_of(",}", start) - start, dice.OneOf(OddValues));
    }
    file = engine::Join(lines, "\n");
}

}  // namespace

std::string Mutated(std::string file, Dice& dice) {
    // Three of the five entries are 1, so a single accident is the usual case. A file cut to
    // nothing ends the loop.
    for (int accidents = dice.OneOf({1, 1, 1, 2, 3}); accidents > 0 && !file.empty(); --accidents) {
        dice.OneIn(4) ? MutateBytes(file, dice) : MutateLines(file, dice);
    }
    return file;
}

}  // namespace promises
