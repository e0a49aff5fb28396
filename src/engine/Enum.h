#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// The names of a scoped enumeration's members, taken from the compiler, so that no table can fall out of step.
/// It knows the values 0 to 15. The member `Null` is written "NULL", which C++ cannot spell.
namespace engine {
namespace detail {

inline constexpr int NamedValues = 16;

template <auto Value>
constexpr std::string_view MemberName() {
    // The signature holds "Value = story::Rule::GetUp" for a member, and "Value = (story::Rule)7" otherwise.
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("Value = "));
    name = name.substr(0, name.find_first_of(";]"));
    name.remove_prefix(name.find_last_of(":)") + 1);
    if ('0' <= name.front() && name.front() <= '9') return {};
    return name == "Null" ? "NULL" : name;
}

template <class E, int... Values>
constexpr auto MemberNames(std::integer_sequence<int, Values...>) {
    return std::array{MemberName<static_cast<E>(Values)>()...};
}

}  // namespace detail

template <class T>
concept Enum = std::is_enum_v<T>;

/// Indexed by value; empty where there is no member.
template <Enum E>
inline constexpr auto EnumNames = detail::MemberNames<E>(std::make_integer_sequence<int, detail::NamedValues>{});

template <Enum E>
constexpr bool IsMember(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>.size() && !EnumNames<E>[index].empty();
}

/// The member's name, or the number of a value that is no member.
template <Enum E>
std::string NameOf(E value) {
    if (!IsMember(value)) return std::to_string(static_cast<int>(value));
    return std::string{EnumNames<E>[static_cast<std::size_t>(value)]};
}

template <Enum E>
constexpr std::optional<E> TryParseEnum(std::string_view name) {
    for (std::size_t value = 0; value < EnumNames<E>.size(); ++value) {
        if (!name.empty() && EnumNames<E>[value] == name) return static_cast<E>(value);
    }
    return std::nullopt;
}

}  // namespace engine
