#pragma once

#include "engine/TimeSpan.h"

/// The notice "Ozira has sent a message", in the current language.
namespace story::Toasts {

void ShowNow();
/// For just after a wait of that length.
void ScheduleAfter(TimeSpan wait);
/// The same, unless the wait is too short to be worth one.
void ScheduleAfterLong(TimeSpan wait);

}  // namespace story::Toasts
