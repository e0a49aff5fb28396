/*
 * Converts between bytes and Base64 digits through a bit buffer: input is shifted in at the low
 * end, and whole groups are taken from the top of the bits still pending. Decoding is strict about
 * length and alphabet, and a refusal makes the public function hand back its input.
 */
#include "common/Encrypt.h"

#include <cstdint>
#include <optional>

namespace common::Encrypt {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char Padding = '=';
constexpr int DigitBits = 6;
constexpr int ByteBits = 8;
constexpr std::size_t GroupLength = 4;

std::optional<std::string> Decode(std::string digits) {
    // Whitespace goes first, so that line breaks do not count towards the length.
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % GroupLength != 0) return std::nullopt;
    for (int i = 0; i < 2 && digits.ends_with(Padding); ++i) digits.pop_back();

    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        const auto value = Alphabet.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << DigitBits | static_cast<std::uint32_t>(value);
        bitCount += DigitBits;
        if (bitCount >= ByteBits) {
            bitCount -= ByteBits;
            // The cast keeps the low eight bits; bits already written may remain above them.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

}  // namespace

std::string Base64Encrypt(std::string_view str) {
    std::string digits;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : str) {
        bits = bits << ByteBits | byte;
        bitCount += ByteBits;
        while (bitCount >= DigitBits) {
            bitCount -= DigitBits;
            digits += Alphabet[(bits >> bitCount) % Alphabet.size()];
        }
    }
    // Leftover bits are filled up with zeros on the right. "A" leaves two bits after its first
    // digit, and so becomes "QQ==".
    if (bitCount > 0) digits += Alphabet[(bits << (DigitBits - bitCount)) % Alphabet.size()];
    while (digits.size() % GroupLength != 0) digits += Padding;
    return digits;
}

std::string Base64Decrypt(std::string_view str) {
    return Decode(std::string(str)).value_or(std::string(str));
}

}  // namespace common::Encrypt
