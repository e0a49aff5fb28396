/*
 * Builds JSON by appending to one string. `BeginValue` runs before each value, key and opening
 * bracket and picks the comma and line break from `depth`, `isFirst` and `afterKey`. Calls must
 * follow document order, with a `Key` before each member's value and a `Close` for each `Open`.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Json.h"
#include "engine/Text.h"

namespace engine {
namespace {

constexpr std::size_t IndentWidth = 4;

bool NeedsEscape(char byte) {
    // Where char is signed, the bytes of a multi-byte UTF-8 character are negative; without the
    // cast they would count as control bytes.
    return byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ';
}

std::string Escaped(char byte) {
    switch (byte) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\n': return "\\n";
        default: return fmt::format("\\u{:04x}", static_cast<int>(byte));
    }
}

}  // namespace

void JsonWriter::Write(bool value) {
    BeginValue();
    text += value ? "true" : "false";
}

void JsonWriter::Write(int value) {
    BeginValue();
    text += std::to_string(value);
}

void JsonWriter::Write(float value) {
    BeginValue();
    if (std::isnan(value)) {
        text += "NaN";
    } else if (std::isinf(value)) {
        text += value > 0 ? "Infinity" : "-Infinity";
    } else {
        const std::string shortest = fmt::format("{}", value);
        text += shortest;
        // Keeps a whole number recognisable as a float: 3 becomes 3.0, while 1e+20 stays as it is.
        if (shortest.find_first_of(".e") == std::string::npos) text += ".0";
    }
}

void JsonWriter::Write(const std::string& value) {
    BeginValue();
    IsValidUtf8(value) ? AppendQuoted(value) : AppendQuoted(ToUtf8(ToUtf16(value)));
}

void JsonWriter::Key(std::string_view key) {
    BeginValue();
    AppendQuoted(key);
    text += layout == Layout::Indented ? ": " : ":";
    afterKey = true;
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    text += bracket;
    ++depth;
    isFirst = true;
}

void JsonWriter::Close(char bracket) {
    --depth;
    // An empty pair stays together, as in []. Clearing the flag also tells the enclosing level
    // that it has an element, so its next one gets a comma.
    if (!std::exchange(isFirst, false)) BreakLine();
    text += bracket;
}

void JsonWriter::BeginValue() {
    if (std::exchange(afterKey, false) || depth == 0) return;
    if (!std::exchange(isFirst, false)) text += ',';
    BreakLine();
}

void JsonWriter::BreakLine() {
    if (layout == Layout::OneLine) return;
    text += '\n';
    text.append(depth * IndentWidth, ' ');
}

void JsonWriter::AppendQuoted(std::string_view value) {
    text += '"';
    while (true) {
        const auto plain = static_cast<std::size_t>(std::ranges::find_if(value, NeedsEscape) - value.begin());
        text += value.substr(0, plain);
        if (plain == value.size()) break;
        text += Escaped(value[plain]);
        value.remove_prefix(plain + 1);
    }
    text += '"';
}

}  // namespace engine
