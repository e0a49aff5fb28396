/*
 * Connects types that have a `ToString()` to fmt: the concept selects them at compile time, and
 * one formatter writes the text they return.
 */
#pragma once

#include <fmt/core.h>

#include <concepts>
#include <string>

namespace engine {

template <class T>
concept Printable = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

}  // namespace engine

/// Whatever has a `ToString()` can stand for a "{}".
template <engine::Printable T>
struct fmt::formatter<T> {
    // Consumes nothing, so "{}" works but a specification such as "{:>8}" is a format error.
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const T& value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", value.ToString());
    }
};
