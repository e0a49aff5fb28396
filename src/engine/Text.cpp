#include "engine/Text.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#else
#include <cstdint>
#include <cstring>
#endif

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

#if defined(__SSE2__)
constexpr std::size_t Block = 16;

/// Which of the `Block` bytes from `bytes` on are not ASCII, a bit each, the first byte's lowest.
unsigned NonAsciiBytes(const char* bytes) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes))));
}

/// Whether the four blocks from `bytes` on are all ASCII.
bool IsAsciiSpan(const char* bytes) {
    const auto block = [&](int index) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes) + index); };
    return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(block(0), block(1)), _mm_or_si128(block(2), block(3)))) == 0;
}
#else
constexpr std::size_t Block = sizeof(std::uint64_t);

std::uint64_t HighBitsOf(const char* bytes) {
    std::uint64_t block = 0;
    std::memcpy(&block, bytes, Block);
    return block & 0x8080808080808080;
}

unsigned NonAsciiBytes(const char* bytes) {
    if (HighBitsOf(bytes) == 0) return 0;
    unsigned bits = 0;
    for (std::size_t index = 0; index < Block; ++index) {
        bits |= static_cast<unsigned>(static_cast<unsigned char>(bytes[index]) >> 7) << index;
    }
    return bits;
}

bool IsAsciiSpan(const char* bytes) {
    return (HighBitsOf(bytes) | HighBitsOf(bytes + Block) | HighBitsOf(bytes + 2 * Block) |
            HighBitsOf(bytes + 3 * Block)) == 0;
}
#endif

/// Where the run of characters from `at` on ends that are of the Basic Multilingual Plane and neither near the
/// overlong nor the surrogates, as Chinese is: the common case of `SequenceLength`, in fewer steps.
std::size_t EndOfPlainThreeByteRun(std::string_view text, std::size_t at) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    while (size - at >= 3) {
        const unsigned lead = bytes[at];
        const bool plain = lead > 0xE0 && lead < 0xF0 && lead != 0xED;
        if (!plain || (bytes[at + 1] & 0xC0) != 0x80 || (bytes[at + 2] & 0xC0) != 0x80) break;
        at += 3;
    }
    return at;
}

/// The length of the well-formed character at the front of `text`, or 0. As `TakeCharacter`, but quicker.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const auto followedBy = [&](std::size_t count) {
        if (text.size() <= count) return false;
        for (std::size_t index = 1; index <= count; ++index) {
            if ((byte(index) & 0xC0) != 0x80) return false;
        }
        return true;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;  // a following byte, or the start of an overlong spelling
    if (lead < 0xE0) return followedBy(1) ? 2 : 0;
    if (lead < 0xF0) {
        // Neither overlong nor a surrogate.
        if (!followedBy(2)) return 0;
        return (lead != 0xE0 || byte(1) >= 0xA0) && (lead != 0xED || byte(1) < 0xA0) ? 3 : 0;
    }
    if (lead < 0xF5) {
        // Neither overlong nor past U+10FFFF.
        if (!followedBy(3)) return 0;
        return (lead != 0xF0 || byte(1) >= 0x90) && (lead != 0xF4 || byte(1) < 0x90) ? 4 : 0;
    }
    return 0;
}

void AppendUtf8(std::string& text, char32_t code) {
    char bytes[4];
    text.append(bytes, WriteUtf8(code, bytes));
}

}  // namespace

std::size_t ValidUtf8Prefix(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        // Runs of ASCII, which make up most of a record or a story file, go a block at a time, and the ASCII before
        // another character in one step.
        while (text.size() - at >= 4 * Block && IsAsciiSpan(text.data() + at)) at += 4 * Block;
        if (at == text.size()) break;
        if (text.size() - at >= Block) {
            const unsigned others = NonAsciiBytes(text.data() + at);
            if (others == 0) {
                at += Block;
                continue;
            }
            at += static_cast<std::size_t>(std::countr_zero(others));
        } else if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        if (const std::size_t end = EndOfPlainThreeByteRun(text, at); end != at) {
            at = end;
        } else if (const std::size_t length = SequenceLength(text.substr(at))) {
            at += length;
        } else {
            return at;
        }
    }
    return text.size();
}

bool IsValidUtf8(std::string_view text) {
    return ValidUtf8Prefix(text) == text.size();
}

char* WriteUtf8(char32_t code, char* out) {
    constexpr char32_t Lead[] = {0, 0xC0, 0xE0, 0xF0};
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    *out++ = static_cast<char>(Lead[following] | code >> 6 * following);
    while (following-- > 0) *out++ = static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    return out;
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
