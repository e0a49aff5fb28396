#include "engine/Text.h"

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t Malformed = 0xFFFFFFFF;

bool IsSurrogate(char32_t code) {
    return 0xD800 <= code && code <= 0xDFFF;
}

/// Takes one character off the front of `text`; of a malformed sequence, one byte.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < following) return Malformed;

    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return Malformed;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};  // a character has only one spelling
    if (code < Smallest[following] || code > 0x10FFFF || IsSurrogate(code)) return Malformed;

    text.remove_prefix(following);
    return code;
}

void AppendUtf8(std::string& text, char32_t code) {
    constexpr char32_t Lead[] = {0, 0xC0, 0xE0, 0xF0};
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(Lead[following] | code >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

}  // namespace

std::size_t ValidUtf8Prefix(std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        if (TakeCharacter(rest) == Malformed) return text.size() - rest.size() - 1;
    }
    return text.size();
}

bool IsValidUtf8(std::string_view text) {
    return ValidUtf8Prefix(text) == text.size();
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (code == Malformed) {
            units += Replacement;
        } else if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if ((code & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            code = 0x10000 + ((code & 0x3FF) << 10) + (text[++i] & 0x3FF);
        }
        AppendUtf8(bytes, IsSurrogate(code) ? Replacement : code);
    }
    return bytes;
}

int Utf16Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result.append(text);
    return result;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

}  // namespace engine
