#pragma once

#include <string>

#include "engine/DateTime.h"

namespace common {

/// An authored length of time.
struct WaitSpan {
    int waitHours = 0;
    int waitMinutes = 0;
    int waitSeconds = 0;

    /// Reads the span among its command's own fields.
    void Fields(auto& field) {
        field("waitHours", waitHours);
        field("waitMinutes", waitMinutes);
        field("waitSeconds", waitSeconds);
    }

    TimeSpan Span() const { return TimeSpan::FromClock(waitHours, waitMinutes, waitSeconds); }
    /// For summary lines: "1小时  20分钟  5秒 ", without the parts that are 0.
    std::string Describe() const;
};

enum class EDynamicWaitTimeRule { GetUp = 0 };

/// A wait whose length follows from the hour at which it begins.
struct DynamicWaitRule {
    EDynamicWaitTimeRule rule = EDynamicWaitTimeRule::GetUp;

    void Fields(auto& field) { field("rule", rule); }

    TimeSpan SpanFrom(DateTime start) const;
    /// The whole summary line.
    std::string Describe() const;
};

}  // namespace common
