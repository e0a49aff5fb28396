#pragma once

#include <string>

#include "engine/DateTime.h"

// How the wall clock shows in a chat, in both stories.

namespace common {

/// Replaces "{$year}", "{$hour}", "{$minute}", "{$oziraYear}", "{$fatherYear}" and "{$t1}".
std::string SubDateTimeVariable(std::string_view text);

/// Whether a message sent then gets a time stamp; `latest` becomes that time. A message from before `latest` gets
/// none and changes nothing.
bool CheckAndRefreshSentTime(DateTime& latest, DateTime sendTime);
/// What the time-stamp bubble says.
std::string TimeStampText(DateTime sendTime);
/// The text that a save holds for `latest`. In a chat without a message yet, it becomes the present.
std::string SentTimeForSave(DateTime& latest);

/// Brings a deadline forward to the present, and tells whether it did: one that has passed, or is too far off to be
/// meant, stays.
bool SkipDeadline(DateTime& deadline);
void LogSkippedWait(TimeSpan skipped);

}  // namespace common
