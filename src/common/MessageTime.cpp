/*
 * Applies the wall clock to chat texts, time stamps and waits. Functions that take a `DateTime` by
 * reference update the caller's state, so their result and that change belong together.
 */
#include "common/MessageTime.h"

#include <utility>

#include "common/DesignerFormula.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace common {
namespace {

constexpr int YearsToTheHeroine = 1000;
constexpr int YearsToHerFather = 974;
constexpr TimeSpan LongestSkip = std::chrono::days{1000};

/// From the afternoon on, the hours until nine the next morning.
int HoursOfT1(int hour) {
    // At 15:00 it gives 18 and at 23:00 it gives 10, both reaching nine o'clock; before 15:00 it
    // is a flat 9.
    return hour < 15 ? 9 : 33 - hour;
}

}  // namespace

std::string SubDateTimeVariable(std::string_view text) {
    std::string result{text};
    if (!engine::Contains(text, "{$")) return result;

    const auto replace = [&](std::string_view placeholder, int number) {
        result = engine::ReplaceAll(result, placeholder, std::to_string(number));
    };
    // Read once, so that hour and minute in one text cannot come from different moments.
    const DateTime now = engine::Now();
    replace("{$year}", now.Year());
    replace("{$hour}", now.Hour());
    replace("{$minute}", now.Minute());
    replace("{$oziraYear}", now.Year() + YearsToTheHeroine);
    replace("{$fatherYear}", now.Year() + YearsToHerFather);
    if (engine::Contains(result, "{$t1}")) {
        engine::Log("进行t1计算和替换");  // working out t1
        replace("{$t1}", HoursOfT1(now.Hour()));
    }
    return result;
}

bool CheckAndRefreshSentTime(DateTime& latest, DateTime sendTime) {
    if (sendTime < latest) {
        // Sent before the previous message.
        engine::LogWarning("发送时间{}早于上次发送时间{}，已取消更新latestMsgSentTime、且不发送时间戳", sendTime,
                           latest);
        return false;
    }
    // `std::exchange` yields the old time while storing the new one. The gap therefore runs from
    // the previous message, stamped or not, and a gap of exactly the interval gets no stamp.
    return sendTime - std::exchange(latest, sendTime) > DesignerFormula::SendSystemTimestampInterval;
}

std::string TimeStampText(DateTime sendTime) {
    return fmt::format("{:04}/{:02}/{:02}  {:02}:{:02}", sendTime.Year(), sendTime.Month(), sendTime.Day(),
                       sendTime.Hour(), sendTime.Minute());
}

std::string SentTimeForSave(DateTime& latest) {
    // A time within the first hour of `DateTime::Min()` counts as not set.
    if (latest < DateTime::Min() + 1h) latest = engine::Now();
    return latest.ToString();
}

bool SkipDeadline(DateTime& deadline) {
    const DateTime now = engine::Now();
    if (now > deadline || deadline - now > LongestSkip) return false;
    // Has to come before the assignment, which would make the difference zero.
    LogSkippedWait(deadline - now);
    deadline = now;
    return true;
}

void LogSkippedWait(TimeSpan skipped) {
    engine::Log("跳过了 {} 的等待时间。", skipped);
}

}  // namespace common
