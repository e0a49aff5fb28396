#pragma once

#include <algorithm>
#include <concepts>

namespace story {

/// The nearest value from 0 to 1. NaN, which a damaged save may hold, becomes 0.
template <std::floating_point T>
constexpr T AsFraction(T value) {
    return value > 0 ? std::min(value, T{1}) : T{0};
}

}  // namespace story
