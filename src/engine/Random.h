#pragma once

#include <cstdint>

namespace engine {

/// The only source of chance. The same seed gives the same numbers on every machine.
class Random {
public:
    /// Seeded by the system.
    Random();
    explicit Random(std::uint64_t seed) : state(seed) {}
    virtual ~Random() = default;

    /// Uniform in [0, 1], both ends included.
    virtual float Value();
    /// Uniform in [0, count); 0 when count is 0.
    std::uint64_t Below(std::uint64_t count);

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The next `Value()` of this run's random source.
float RandomValue();

}  // namespace engine
