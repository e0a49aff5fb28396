/*
 * Draws numbers from a 64-bit state that advances with each draw, so results depend on the seed
 * and the order of calls.
 */
#include "engine/Random.h"

#include <random>

#include "engine/Services.h"

namespace engine {

Random::Random() : state(std::random_device{}()) {}

float Random::Value() {
    constexpr std::uint64_t Steps = 1 << 24;  // as many as a float tells apart
    // The extra step makes 1 reachable: 0 gives 0, 8388608 gives 0.5 and 16777216 gives 1.
    return static_cast<float>(Below(Steps + 1)) / Steps;
}

std::uint64_t Random::Below(std::uint64_t count) {
    return count == 0 ? 0 : Next() % count;
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomValue() {
    return Service<Random>().Value();
}

}  // namespace engine
