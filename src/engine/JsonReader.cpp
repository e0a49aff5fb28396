#include <fmt/core.h>

#include <charconv>
#include <cstring>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Json.h"
#include "engine/Text.h"

namespace engine {
namespace {

bool IsSpace(char byte) {
    return byte == ' ' || byte == '\n' || byte == '\r' || byte == '\t';
}

/// Whether a byte ends the plain run of a text: its closing quotation mark, an escape, or a control character.
bool EndsPlainText(char byte) {
    return byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ';
}

#if defined(__SSE2__)
constexpr std::ptrdiff_t Block = sizeof(__m128i);

/// One bit for each of the sixteen bytes at `at` that is what `wanted` tells.
template <class Wanted>
unsigned BlockMask(const char* at, Wanted wanted) {
    return static_cast<unsigned>(_mm_movemask_epi8(wanted(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)))));
}
#endif

/// Past the white space at `at`. Records are written indented, so much of a file is spaces.
char* SkipSpace(char* at, const char* end) {
#if defined(__SSE2__)
    while (end - at >= Block && IsSpace(*at)) {
        const unsigned spaces = BlockMask(at, [](__m128i bytes) {
            const auto is = [&](char byte) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(byte)); };
            return _mm_or_si128(_mm_or_si128(is(' '), is('\n')), _mm_or_si128(is('\r'), is('\t')));
        });
        if (spaces != 0xFFFF) return at + __builtin_ctz(~spaces);
        at += Block;
    }
#endif
    while (at != end && IsSpace(*at)) ++at;
    return at;
}

/// Up to the first byte at `at` that ends a text's plain run, or to `end`.
char* SkipPlainText(char* at, const char* end) {
#if defined(__SSE2__)
    while (end - at >= Block) {
        const unsigned stops = BlockMask(at, [](__m128i bytes) {
            const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(bytes, _mm_set1_epi8(' ' - 1)), _mm_set1_epi8(' ' - 1));
            const __m128i mark =
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
            return _mm_or_si128(mark, control);
        });
        if (stops != 0) return at + __builtin_ctz(stops);
        at += Block;
    }
#endif
    while (at != end && !EndsPlainText(*at)) ++at;
    return at;
}

}  // namespace

/// Walks the text one token at a time. Texts are unescaped where they stand, which never makes them longer, so each
/// is a view of the text itself.
class JsonReader::Scanner {
public:
    explicit Scanner(std::string& text) : start(text.data()), at(text.data()), end(text.data() + text.size()) {}

    /// The first byte of what comes next, past white space; zero at the end, since the text holds no zero byte.
    char Peek() {
        at = SkipSpace(at, end);
        return at == end ? '\0' : *at;
    }

    bool Take(char byte) {
        if (Peek() != byte) return false;
        ++at;
        return true;
    }

    void Require(char byte, std::string_view fault) {
        if (!Take(byte)) Fail(fault);
    }

    /// Whether a value of some kind starts here, right or wrong for the field that asks.
    bool AtValue() {
        const char next = Peek();
        return next != '\0' && std::strchr("{[\"tfn-NI0123456789", next);
    }

    void EndOfText() {
        if (Peek() != '\0') Fail("more follows the first value");
    }

    std::string_view String() {
        Require('"', "a text was expected");
        char* const text = at;
        char* out = at;
        while (true) {
            char* const plain = at;
            at = SkipPlainText(at, end);
            if (out != plain) std::memmove(out, plain, static_cast<std::size_t>(at - plain));
            out += at - plain;
            if (at == end) Fail("a text has no closing quotation mark");
            if (*at == '"') {
                ++at;
                return {text, static_cast<std::size_t>(out - text)};
            }
            if (*at != '\\') Fail("a text holds a control character");
            ++at;
            out = Unescape(out);
        }
    }

    /// The text of a number, which JSON and the files' NaN and infinities allow; whole when it has neither fraction
    /// nor exponent.
    struct Number {
        std::string_view text;
        bool whole = true;
    };

    Number NumberToken() {
        Peek();
        const char* const first = at;
        if (at != end && *at == '-') ++at;
        if (TakeWord("NaN") || (TakeWord("Inf") && (!TakeWord("i") || TakeWord("nity")))) {
            return {{first, static_cast<std::size_t>(at - first)}, false};
        }
        const char* const digits = at;
        if (!TakeDigits()) Fail("a value was expected");
        if (*digits == '0' && at - digits > 1) Fail("a number starts with 0");
        Number number;
        if (at != end && *at == '.') {
            ++at;
            number.whole = false;
            if (!TakeDigits()) Fail("a number has no digit after its point");
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            ++at;
            number.whole = false;
            if (at != end && (*at == '+' || *at == '-')) ++at;
            if (!TakeDigits()) Fail("a number has no digit in its exponent");
        }
        number.text = {first, static_cast<std::size_t>(at - first)};
        return number;
    }

    void Word(std::string_view word) {
        Peek();
        if (!TakeWord(word)) Fail("a value was expected");
    }

    /// Passes a whole value, however deeply its lists and objects nest, and checks it on the way.
    void Value() {
        std::string open;  // the brackets of the lists and objects that it has opened so far, the innermost last
        while (true) {
            bool first = false;
            if (const char next = Peek(); next == '{' || next == '[') {
                ++at;
                open += next;
                first = true;
            } else {
                Scalar();
            }
            // Close what ends here, and go on to the next member or item of what stays open.
            while (!open.empty() && !(open.back() == '{' ? NextKey(first).has_value() : NextItem(first))) {
                open.pop_back();
                first = false;
            }
            if (open.empty()) return;
        }
    }

    /// The key of the object's next member, with its colon passed; none at the object's end.
    std::optional<std::string_view> NextKey(bool first) {
        if (Take('}')) return std::nullopt;
        if (!first) Require(',', "a member is followed by neither a comma nor '}'");
        if (Peek() != '"') Fail("a member has no key");
        const std::string_view name = String();
        Require(':', "a key is followed by no colon");
        return name;
    }

    /// Whether the list has another item; the comma before it is passed.
    bool NextItem(bool first) {
        if (Take(']')) return false;
        if (!first) Require(',', "an item is followed by neither a comma nor ']'");
        return true;
    }

    [[noreturn]] void Fail(std::string_view fault) const {
        throw JsonError(fmt::format("Not JSON at byte {}: {}", at - start, fault));
    }

private:
    bool TakeWord(std::string_view word) {
        if (static_cast<std::size_t>(end - at) < word.size() || std::memcmp(at, word.data(), word.size()) != 0) {
            return false;
        }
        at += word.size();
        return true;
    }

    bool TakeDigits() {
        const char* const first = at;
        while (at != end && *at >= '0' && *at <= '9') ++at;
        return at != first;
    }

    void Scalar() {
        switch (Peek()) {
            case '"': String(); return;
            case 't': Word("true"); return;
            case 'f': Word("false"); return;
            case 'n': Word("null"); return;
            default: NumberToken();
        }
    }

    /// Writes the character that the escape after a backslash stands for, and returns where the next one goes.
    char* Unescape(char* out) {
        if (at == end) Fail("a text has no closing quotation mark");
        switch (const char escaped = *at++) {
            case '"':
            case '\\':
            case '/': *out = escaped; return out + 1;
            case 'b': *out = '\b'; return out + 1;
            case 'f': *out = '\f'; return out + 1;
            case 'n': *out = '\n'; return out + 1;
            case 'r': *out = '\r'; return out + 1;
            case 't': *out = '\t'; return out + 1;
            case 'u': break;
            default: Fail("a text holds an unknown escape");
        }
        char32_t code = HexUnit();
        if (code >= 0xDC00 && code <= 0xDFFF) Fail("a text holds half of a surrogate pair");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!TakeWord("\\u")) Fail("a text holds half of a surrogate pair");
            const char32_t low = HexUnit();
            if (low < 0xDC00 || low > 0xDFFF) Fail("a text holds half of a surrogate pair");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        return WriteUtf8(code, out);
    }

    char32_t HexUnit() {
        constexpr int Digits = 4;
        unsigned unit = 0;
        const auto [last, fault] = std::from_chars(at, at + std::min<std::ptrdiff_t>(Digits, end - at), unit, 16);
        if (fault != std::errc{} || last != at + Digits) Fail("a text holds a \\u without four hex digits");
        at += Digits;
        return unit;
    }

    const char* const start;
    char* at;
    char* const end;
};

void JsonReader::Parse(std::string json, const std::function<void(const JsonReader&)>& readRoot) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (json.starts_with(ByteOrderMark)) json.erase(0, ByteOrderMark.size());
    if (!IsValidUtf8(json) || json.find('\0') != std::string::npos) throw JsonError("The file is not UTF-8 text");

    Scanner scanner{json};
    if (scanner.Peek() == '\0') scanner.Fail("the text is empty");
    readRoot({scanner, "the file"});
    scanner.EndOfText();
}

void JsonReader::Read(bool& value) const {
    const char next = scanner.Peek();
    Expect(next == 't' || next == 'f', "true or false");
    scanner.Word(next == 't' ? "true" : "false");
    value = next == 't';
}

void JsonReader::Read(int& value) const {
    const char next = scanner.Peek();
    Expect(next == '-' || (next >= '0' && next <= '9'), "a whole number");
    const Scanner::Number number = scanner.NumberToken();
    const char* const last = number.text.data() + number.text.size();
    const auto [stop, fault] = std::from_chars(number.text.data(), last, value);
    if (!number.whole || fault != std::errc{} || stop != last) Mismatch("a whole number");
}

void JsonReader::Read(float& value) const {
    const char next = scanner.Peek();
    Expect(next == '-' || next == 'N' || next == 'I' || (next >= '0' && next <= '9'), "a number");
    const std::string_view text = scanner.NumberToken().text;
    const bool negative = text.starts_with('-');
    const std::string_view magnitude = text.substr(negative ? 1 : 0);
    if (magnitude == "NaN") {
        value = std::numeric_limits<float>::quiet_NaN();
    } else if (magnitude.starts_with("Inf")) {
        value = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    } else {
        double number = 0;
        const auto [stop, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (fault == std::errc::result_out_of_range) scanner.Fail("a number is out of range");
        value = static_cast<float>(number);
    }
}

void JsonReader::Read(std::string& value) const {
    Expect(scanner.Peek() == '"', "a text");
    value = scanner.String();
}

void JsonReader::BeginObject() const {
    Expect(scanner.Peek() == '{', "an object");
    scanner.Take('{');
}

std::optional<std::string_view> JsonReader::NextKey(bool first) const {
    return scanner.NextKey(first);
}

void JsonReader::BeginList() const {
    Expect(scanner.Peek() == '[', "a list");
    scanner.Take('[');
}

bool JsonReader::NextItem(bool first) const {
    return scanner.NextItem(first);
}

bool JsonReader::SkipNull() const {
    if (scanner.Peek() != 'n') return false;
    scanner.Word("null");
    return true;
}

void JsonReader::SkipValue() const {
    scanner.Value();
}

void JsonReader::Expect(bool holds, std::string_view description) const {
    if (holds) return;
    // What is no value at all is a fault of the text, not of the field.
    if (!scanner.AtValue()) scanner.Fail("a value was expected");
    Mismatch(description);
}

void JsonReader::Mismatch(std::string_view description) const {
    throw JsonError(fmt::format("Expected {} in {}", description, key));
}

}  // namespace engine
