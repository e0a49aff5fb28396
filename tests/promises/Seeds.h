#pragma once

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace promises {

/// The seeds of this round: the first `shortRound` ones, unless OZIRA_SEEDS names others, as "17" or "1-2000".
inline std::vector<std::uint64_t> Seeds(std::uint64_t shortRound) {
    std::uint64_t first = 1, last = shortRound;
    if (const char* given = std::getenv("OZIRA_SEEDS")) {
        const std::string range = given;
        first = std::stoull(range);
        last = std::stoull(range.substr(range.find('-') + 1));
    }
    std::vector<std::uint64_t> seeds(last - first + 1);
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

/// Seeded chance, in the forms that tests want.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : random(seed) {}

    std::size_t Below(std::size_t count) { return random.Below(count); }
    int Between(int low, int high) { return low + static_cast<int>(Below(high - low + 1)); }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    template <class T>
    T OneOf(const std::vector<T>& choices) {
        return choices.at(Below(choices.size()));
    }
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return OneOf(std::vector<T>{choices});
    }

private:
    engine::Random random;
};

}  // namespace promises
