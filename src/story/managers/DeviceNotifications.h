#pragma once

#include <string>

#include "engine/DateTime.h"

/// The notifications through which the heroine's messages reach a player who is not in the game.
namespace story::DeviceNotifications {

void RegisterChannel();
void Schedule(const std::string& text, DateTime fireTime);
void CancelAll();

}  // namespace story::DeviceNotifications
