/*
 * Checks how dates are read and written, and how sums behave at the ends of the range. Reading
 * accepts several forms, writing uses one, and arithmetic stops at Min and Max instead of wrapping
 * round.
 */
#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// In the twelve-hour form 12 AM is midnight and 12 PM noon. The text with +02:00 is compared with
// a parsed UTC text, 23:04:05 less two hours being 21:04:05Z.
TEST(Dates, EveryFormThatASaveMayHoldIsRead) {
    const DateTime evening{2027, 3, 1, 21, 4, 5};
    const std::pair<const char*, DateTime> cases[] = {
        {"2027/3/1 21:04:05", evening},
        {"3/1/2027 9:04:05 PM", evening},
        {"3/1/2027 12:00:00 AM", evening.Date()},
        {"3/1/2027 12:00:00 PM", evening.Date() + 12h},
        {"03/01/2027 21:04:05", evening},
        {"2027-03-01T21:04:05.25", evening + 250ms},
        {"2027-03-01T23:04:05+02:00", DateTime::Parse("2027-03-01T21:04:05Z")},
        {"12/31/9999 11:59:59 PM", DateTime::Max()},
    };
    for (const auto& [text, moment] : cases) EXPECT_EQ(DateTime::TryParse(text), moment) << text;

    // Among these, 2027 is no leap year, and 13 cannot go with PM.
    for (const char* text : {"", "soon", "2027", "2027/2/29 0:00:00", "2027/3/1 24:00:00", "3/1/27 9:04:05",
                             "3/1/2027 13:00:00 PM", "2027/3/1 21:04:05 and more", "0000/1/1 0:00:00"}) {
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
    }
}

TEST(Dates, TheWrittenFormReadsBack) {
    EXPECT_EQ(DateTime(2027, 3, 1, 9, 4, 5).ToString(), "2027/3/1 9:04:05");
    for (const DateTime moment : {DateTime::Min(), DateTime{2028, 2, 29, 23, 59, 59}, DateTime::Max()}) {
        EXPECT_EQ(DateTime::Parse(moment.ToString()), moment);
    }
}

TEST(Dates, SumsSaturate) {
    const DateTime today{2027, 3, 1};
    EXPECT_EQ(today + TimeSpan::Max(), DateTime::Max());
    EXPECT_EQ(today - TimeSpan::Max(), DateTime::Min());
    EXPECT_EQ(DateTime::Max() + 1s, DateTime::Max());
    EXPECT_EQ(TimeSpan::Max() + 1s, TimeSpan::Max());
    EXPECT_EQ(-TimeSpan::Min(), TimeSpan::Max());
    EXPECT_EQ(TimeSpan::FromSeconds(INFINITY), TimeSpan::Max());
    EXPECT_EQ(TimeSpan::FromSeconds(NAN), 0s);
    // 26 hours become one day and 02 hours, and the half second is written with seven decimals.
    EXPECT_EQ((-TimeSpan{26h + 3min + 500ms}).ToString(), "-1.02:03:00.5000000");
}

}  // namespace
