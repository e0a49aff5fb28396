/*
 * Converts, prints and adds tick counts, clamping to Min or Max where a result would not fit.
 */
#include "engine/TimeSpan.h"

#include <fmt/core.h>

#include <cmath>
#include <ostream>

namespace engine {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = std::round(seconds * TicksPerSecond);
    if (std::isnan(ticks)) return Zero();
    // As a double, the largest tick count rounds up to 2^63, so equality must saturate too, or the
    // cast below would overflow.
    if (ticks >= static_cast<double>(Max().ticks)) return Max();
    if (ticks <= static_cast<double>(Min().ticks)) return Min();
    return FromTicks(static_cast<std::int64_t>(ticks));
}

TimeSpan TimeSpan::FromClock(int hours, int minutes, int seconds) {
    return FromSeconds(hours * 3600.0 + minutes * 60.0 + seconds);
}

std::string TimeSpan::ToString() const {
    // Negated as unsigned, because the lowest tick count has no positive counterpart.
    const auto length = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const auto seconds = length / TicksPerSecond;

    std::string text = ticks < 0 ? "-" : "";
    // 90,061.5 s gives one day and 01:01:01 with 5,000,000 ticks left, so "1.01:01:01.5000000".
    if (const auto days = seconds / 86'400) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    if (const auto fraction = length % TicksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

TimeSpan& TimeSpan::operator+=(TimeSpan other) {
    // A sum overflows only when both signs agree, so the sign of the other tells the direction.
    if (__builtin_add_overflow(ticks, other.ticks, &ticks)) *this = other.ticks > 0 ? Max() : Min();
    return *this;
}

TimeSpan& TimeSpan::operator-=(TimeSpan other) {
    if (__builtin_sub_overflow(ticks, other.ticks, &ticks)) *this = other.ticks < 0 ? Max() : Min();
    return *this;
}

std::ostream& operator<<(std::ostream& stream, TimeSpan span) {
    return stream << span.ToString();
}

}  // namespace engine
