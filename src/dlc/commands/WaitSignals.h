#pragma once

#include <string_view>

#include "engine/TimeSpan.h"

// What commands tell the screen, the notifications and the log about waits and messages.

namespace dlc {

/// Whether a wait begins live or is re-armed by the catch-up. Their thresholds differ.
enum class WaitStart { Live, Rearmed };

/// Switches the waiting timer on for a long wait.
void ShowTimerFor(TimeSpan span, WaitStart start);

/// Schedules a notification for just after the wait. A short one that begins live gets none.
void ScheduleToastAfter(TimeSpan span, WaitStart start);

/// Logs that a wait could not be registered, because its window has one already.
void LogRefusedWait(std::string_view prefix, WaitStart start);

/// Announces a message that has come while the application has no focus.
void NotifyIfUnfocused();

}  // namespace dlc
