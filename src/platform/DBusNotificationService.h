#pragma once

#include <memory>

#include "platform/NotificationService.h"

namespace platform {

/// Pops notifications up on a Linux desktop, through `org.freedesktop.Notifications` on the session bus.
/// It keeps the schedule itself, on Qt's event loop: that goes on while the game is paused, and ends with the process.
/// With no bus or no server it warns once and shows nothing.
std::shared_ptr<NotificationService> MakeDBusNotificationService();

}  // namespace platform
