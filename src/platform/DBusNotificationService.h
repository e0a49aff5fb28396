#pragma once

#include <functional>
#include <memory>

#include "engine/Files.h"
#include "platform/NotificationService.h"

namespace platform {

/// Pops notifications up on a Linux desktop, through `org.freedesktop.Notifications` on the session bus.
/// It keeps the schedule itself, on Qt's event loop: that goes on while the game is paused, and ends with the process.
/// With no bus or no server it warns once and shows nothing.
/// A pop-up shows the icon file, or the icon theme's game icon when there is no file. A click on a pop-up that carries
/// intent data opens the game, where the server offers clicks at all.
std::shared_ptr<NotificationService> MakeDBusNotificationService(const engine::Path& icon,
                                                                 std::function<void()> openGame);

}  // namespace platform
