#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace engine {

/// A length of time in ticks of 100 ns. Any `std::chrono` duration converts to one, and sums saturate.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    using Duration = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;

    constexpr TimeSpan() = default;

    template <std::integral Rep, class Period>
    constexpr TimeSpan(std::chrono::duration<Rep, Period> length)
        : ticks(std::chrono::duration_cast<Duration>(length).count()) {}

    template <std::floating_point Rep, class Period>
    TimeSpan(std::chrono::duration<Rep, Period> length)
        : TimeSpan(FromSeconds(std::chrono::duration<double>(length).count())) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan Max() { return Duration::max(); }
    static constexpr TimeSpan Min() { return Duration::min(); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return Duration{ticks}; }
    /// Rounds to the nearest tick. What is too long saturates, and NaN is zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromClock(int hours, int minutes, int seconds);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    TimeSpan& operator+=(TimeSpan other);
    TimeSpan& operator-=(TimeSpan other);
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a += b; }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a -= b; }
    friend TimeSpan operator-(TimeSpan span) { return Zero() - span; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    std::int64_t ticks = 0;
};

std::ostream& operator<<(std::ostream& stream, TimeSpan span);

}  // namespace engine

// Every folder speaks of time, and writes it as `500ms` or `20min`.
using engine::TimeSpan;
using namespace std::chrono_literals;
