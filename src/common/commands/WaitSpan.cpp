/*
 * Turns authored waits into summary text and time spans, the dynamic ones by the hour at which
 * they begin.
 */
#include "common/commands/WaitSpan.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/Enum.h"

namespace common {
namespace {

constexpr int NapHours = 9;
constexpr int FirstEveningHour = 15;  // from then on she sleeps until the morning
constexpr int NextMorningHour = 24 + 9;
constexpr int GetUpMinutes = 17;

}  // namespace

std::string WaitSpan::Describe() const {
    std::string text;
    // A span of zero gives an empty text.
    if (waitHours != 0) text += fmt::format("{}小时  ", waitHours);
    if (waitMinutes != 0) text += fmt::format("{}分钟  ", waitMinutes);
    if (waitSeconds != 0) text += fmt::format("{}秒 ", waitSeconds);
    return text;
}

TimeSpan DynamicWaitRule::SpanFrom(DateTime start) const {
    if (rule != EDynamicWaitTimeRule::GetUp) throw std::out_of_range("rule");
    // From 14:50 the wait is 9:17 and ends at 00:07. From 15:30 it is 33 - 15 = 18 hours and 17
    // minutes, ending at 09:47 the next day.
    const int hours = start.Hour() < FirstEveningHour ? NapHours : NextMorningHour - start.Hour();
    return TimeSpan::FromClock(hours, GetUpMinutes, 0);
}

std::string DynamicWaitRule::Describe() const {
    return fmt::format("# 根据规则 {} 进行动态等待。", engine::NameOf(rule));  // "waits by the rule"
}

}  // namespace common
