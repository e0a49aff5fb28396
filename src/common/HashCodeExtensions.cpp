/*
 * Reduces texts and bytes to one multiply-and-add hash, which the 32-bit versions then truncate.
 */
#include "common/HashCodeExtensions.h"

#include <algorithm>
#include <numeric>

#include "engine/Text.h"

namespace common::HashCodeExtensions {
namespace {

// Runs from the last element to the first, wrapping at 64 bits. The bytes 1, 2 give 5381 * 33 + 2
// = 177575, then 177575 * 33 + 1 = 5859976. Empty input gives 5381.
std::uint64_t HashFromTheEnd(const auto& elements) {
    return std::accumulate(elements.rbegin(), elements.rend(), std::uint64_t{5381},
                           [](std::uint64_t hash, std::uint64_t element) { return hash * 33 + element; });
}

}  // namespace

std::uint64_t GetUlongFixedHashCode(std::string_view text) {
    return HashFromTheEnd(engine::ToUtf16(text));
}

std::uint64_t GetUlongFixedHashCode(std::span<const std::uint8_t> bytes) {
    return HashFromTheEnd(bytes);
}

std::uint64_t GetFixedHashCode(const void* address, int byteCount) {
    // A negative count is taken as zero, as the cast would otherwise make it enormous.
    const auto count = static_cast<std::size_t>(std::max(byteCount, 0));
    return HashFromTheEnd(std::span{static_cast<const std::uint8_t*>(address), count});
}

std::int32_t GetFixedHashCode(std::string_view text) {
    return static_cast<std::int32_t>(GetUlongFixedHashCode(text));
}

std::int32_t GetFixedHashCode(std::span<const std::uint8_t> bytes) {
    return static_cast<std::int32_t>(GetUlongFixedHashCode(bytes));
}

}  // namespace common::HashCodeExtensions
