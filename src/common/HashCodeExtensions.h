#pragma once

#include <bit>
#include <cstdint>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>

/// A hash that is the same on every run and device. Save files are named after it, so it must never change.
namespace common::HashCodeExtensions {

/// Hashes the text's UTF-16 units.
std::uint64_t GetUlongFixedHashCode(std::string_view text);
std::uint64_t GetUlongFixedHashCode(std::span<const std::uint8_t> bytes);
std::uint64_t GetFixedHashCode(const void* address, int byteCount);

/// The low 32 bits of the 64-bit hash.
std::int32_t GetFixedHashCode(std::string_view text);
std::int32_t GetFixedHashCode(std::span<const std::uint8_t> bytes);

template <class T>
concept PlainValue = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::ranges::range<T>;

/// A number is its own hash, folded to 32 bits; any other value is hashed as its bytes in memory.
template <PlainValue T>
std::int32_t GetFixedHashCode(const T& value) {
    if constexpr (std::is_integral_v<T> && sizeof(T) <= sizeof(std::int32_t)) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<std::int32_t>(value);
    } else if constexpr (std::is_arithmetic_v<T> && sizeof(T) == sizeof(std::uint64_t)) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        return static_cast<std::int32_t>(bits ^ (bits >> 32));
    } else {
        return static_cast<std::int32_t>(GetFixedHashCode(&value, static_cast<int>(sizeof(T))));
    }
}

}  // namespace common::HashCodeExtensions
