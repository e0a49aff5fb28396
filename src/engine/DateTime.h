#pragma once

#include <optional>
#include <string_view>

#include "engine/TimeSpan.h"

namespace engine {

/// A local wall-clock moment, in ticks of 100 ns since 1 January of year 1. Sums saturate at `Min()` and `Max()`.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a moment that the calendar does not have.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return FromTicks(MaxTicks); }
    static constexpr DateTime FromTicks(std::int64_t ticks) {
        DateTime moment;
        moment.ticks = ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks;
        return moment;
    }
    /// What the wall clock of this time zone showed that long after the start of 1970 in UTC.
    static DateTime FromUnixTime(TimeSpan sinceEpoch);

    /// Reads "yyyy/M/d H:mm:ss", "M/d/yyyy h:mm:ss AM", "MM/dd/yyyy HH:mm:ss" and ISO 8601.
    /// The last second of the calendar is `Max()`, so that "no deadline" survives a save.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Throws `std::invalid_argument` where `TryParse` gives nothing.
    static DateTime Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Midnight at the start of this day.
    DateTime Date() const;

    /// "yyyy/M/d H:mm:ss" whatever the locale: the form that saves hold.
    std::string ToString() const;

    DateTime& operator+=(TimeSpan span) { return *this = FromTicks((TimeSpan::FromTicks(ticks) + span).Ticks()); }
    DateTime& operator-=(TimeSpan span) { return *this += -span; }
    friend DateTime operator+(DateTime moment, TimeSpan span) { return moment += span; }
    friend DateTime operator-(DateTime moment, TimeSpan span) { return moment -= span; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan::FromTicks(a.ticks - b.ticks); }
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999/12/31 23:59:59.9999999

    std::int64_t ticks = 0;
};

std::ostream& operator<<(std::ostream& stream, DateTime moment);

}  // namespace engine

using engine::DateTime;
