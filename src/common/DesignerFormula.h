#pragma once

#include "engine/TimeSpan.h"
#include "ui/Sprite.h"

/// The pacing of both stories: every number that the designer tunes.
namespace common::DesignerFormula {

/// A message that comes more than this after the one before gets a time stamp.
inline constexpr TimeSpan SendSystemTimestampInterval = 10s;
/// A wait longer than this shows the waiting timer.
inline constexpr TimeSpan TimerAniShowThres = 30s;
/// A wait longer than this may schedule a notification.
inline constexpr TimeSpan ScheduleToastThres = 30s;
inline constexpr float ShowChoiceDelaySeconds = 1;

// A length is in UTF-16 units. Both stories are paced by the main story's language; one that is no member of
// `ELanguage` throws `std::out_of_range`.

/// The seconds that it takes to type one bubble.
float GetMessageTypeWait(int textLength);
/// The seconds that it takes to read the player's reply.
float GetReadWait(int textLength);

/// From -3 to +3, and mostly small.
int GetRandomHeartRateMod();

/// The size of a picture bubble in layout pixels: a fixed share of the screen's width, in the picture's proportions.
ui::Size GetProperImageMessageSize(const ui::Sprite& picture);
ui::Size GetProperDlcImageMessageSize(const ui::Sprite& picture);

float RadioPinMouseDeltaToPercent(float mouseDelta);

}  // namespace common::DesignerFormula
