/*
 * Converts between tick counts, calendar dates and text. Ticks run from the first day of year 1,
 * so the parts of a date come from dividing them by the length of a day or a second. Numbers from
 * the constructor or a text pass through `FromCalendar`, which decides whether such a moment
 * exists. `TryParse` takes a text apart with a `DateScanner`, whose calls must follow the order of
 * the text.
 */
#include "engine/DateTime.h"

#include <fmt/core.h>

#include <ctime>
#include <ostream>
#include <stdexcept>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year{1} / 1 / 1;
constexpr std::int64_t TicksPerDay = TimeSpan{24h}.Ticks();

chrono::year_month_day CalendarDay(DateTime moment) {
    return FirstDay + chrono::days{moment.Ticks() / TicksPerDay};
}

// From 0 to 86399: 19:08:09 gives 68889, and `Minute` makes 68889 / 60 % 60 = 8 of it.
int SecondOfDay(DateTime moment) {
    return static_cast<int>(moment.Ticks() % TicksPerDay / TimeSpan::TicksPerSecond);
}

// The ranges are checked first, because chrono's month and day hold only small numbers and could
// turn a large one into a valid date. `ok()` then refuses days such as February 30. The result is
// built from `Min()`, since the constructor itself calls this.
std::optional<DateTime> FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;

    const auto date = chrono::year{year} / month / day;
    if (!date.ok()) return std::nullopt;
    return DateTime::Min() + (chrono::sys_days{date} - FirstDay) + TimeSpan::FromClock(hour, minute, second);
}

/// Takes a date's text apart from left to right. After a mistake it yields zeros, and `Succeeded()` is false.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : rest(text) {}

    bool Succeeded() const { return !failed && rest.empty(); }
    bool AtEnd() const { return rest.empty(); }

    std::size_t DigitsAhead() const { return std::min(rest.find_first_not_of("0123456789"), rest.size()); }

    bool Skip(std::string_view word) {
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }

    void Expect(bool condition) { failed = failed || !condition; }

    // Leaves further digits for the next call: "123" read with 2 yields 12, and the 3 remains.
    int Number(std::size_t mostDigits) {
        const std::size_t digits = std::min(DigitsAhead(), mostDigits);
        Expect(digits > 0);
        int value = 0;
        for (const char digit : rest.substr(0, digits)) value = value * 10 + (digit - '0');
        rest.remove_prefix(digits);
        return value;
    }

    int NumberAfter(std::string_view separator, std::size_t mostDigits) {
        Expect(Skip(separator));
        return Number(mostDigits);
    }

    TimeSpan Fraction() {
        std::int64_t ticks = 0;
        if (!Skip(".")) return {};
        // ".25" is 2 tenths and 5 hundredths of a second. Once `unit` has fallen to 0, further
        // digits are consumed but add nothing.
        for (auto unit = TimeSpan::TicksPerSecond / 10; DigitsAhead() > 0; unit /= 10) ticks += Number(1) * unit;
        return TimeSpan::FromTicks(ticks);
    }

    /// How far the text's zone is ahead of UTC, if it names one.
    std::optional<TimeSpan> Zone() {
        if (Skip("Z")) return TimeSpan::Zero();
        const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
        if (sign == 0) return std::nullopt;
        const int hours = Number(2);
        Skip(":");
        // The sign goes to both parts, so "-03:30" is -3 hours and -30 minutes; "+02" alone has 0
        // minutes.
        return TimeSpan::FromClock(sign * hours, AtEnd() ? 0 : sign * Number(2), 0);
    }

private:
    std::string_view rest;
    bool failed = false;
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto moment = FromCalendar(year, month, day, hour, minute, second);
    if (!moment) {
        throw std::out_of_range(
            fmt::format("The calendar has no {}/{}/{} {}:{:02}:{:02}", year, month, day, hour, minute, second));
    }
    *this = *moment;
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
    // The whole seconds serve only to look up the offset from UTC at that moment; the fraction
    // stays in `sinceEpoch`.
    const std::time_t seconds = sinceEpoch.Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime{1970, 1, 1} + (sinceEpoch + chrono::seconds{local.tm_gmtoff});
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    DateScanner scan{text};
    int year = 0, month = 0, day = 0;
    // Four leading digits mean that the year comes first, as in 2024-05-06 or 2024/5/6; otherwise
    // the month leads, as in 5/6/2024.
    if (scan.DigitsAhead() == 4) {
        year = scan.Number(4);
        const std::string_view separator = text.substr(4, 1) == "-" ? "-" : "/";
        month = scan.NumberAfter(separator, 2);
        day = scan.NumberAfter(separator, 2);
    } else {
        month = scan.Number(2);
        day = scan.NumberAfter("/", 2);
        scan.Expect(scan.Skip("/") && scan.DigitsAhead() == 4);
        year = scan.Number(4);
    }

    int hour = 0, minute = 0, second = 0;
    if (scan.Skip(" ") || scan.Skip("T")) {
        hour = scan.Number(2);
        minute = scan.NumberAfter(":", 2);
        if (scan.Skip(":")) second = scan.Number(2);
    }
    const TimeSpan fraction = scan.Fraction();
    if (const bool afternoon = scan.Skip(" PM"); afternoon || scan.Skip(" AM")) {
        scan.Expect(1 <= hour && hour <= 12);
        // 12 AM becomes 0, 12 PM stays 12 and 7 PM becomes 19.
        hour = hour % 12 + (afternoon ? 12 : 0);
    }
    const auto zone = scan.Zone();

    const auto moment = FromCalendar(year, month, day, hour, minute, second);
    if (!scan.Succeeded() || !moment) return std::nullopt;
    // A moment less than a second before `Max()` yields `Max()` itself, whatever its fraction or
    // zone.
    if (Max() - *moment < 1s) return Max();
    // 12:00+02:00 is 10:00 UTC, which then becomes local time. A text without a zone is kept as it
    // stands.
    if (zone) return FromUnixTime(*moment + fraction - DateTime{1970, 1, 1} - *zone);
    return *moment + fraction;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto moment = TryParse(text)) return *moment;
    throw std::invalid_argument(fmt::format("\"{}\" is not a date", text));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

int DateTime::Hour() const {
    return SecondOfDay(*this) / 3600;
}

int DateTime::Minute() const {
    return SecondOfDay(*this) / 60 % 60;
}

int DateTime::Second() const {
    return SecondOfDay(*this) % 60;
}

DateTime DateTime::Date() const {
    return FromTicks(ticks - ticks % TicksPerDay);
}

std::string DateTime::ToString() const {
    // The year is padded to four digits, by which `TryParse` knows that it comes first. A fraction
    // of a second is lost.
    return fmt::format("{:04}/{}/{} {}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::ostream& operator<<(std::ostream& stream, DateTime moment) {
    return stream << moment.ToString();
}

}  // namespace engine
