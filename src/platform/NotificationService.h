#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/DateTime.h"

namespace platform {

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };
enum class NotificationStyle { None = 0, BigText = 2 };
enum class PermissionStatus { Pending, Allowed, Denied };

/// A heading under which the device's settings list several channels.
struct NotificationChannelGroup {
    std::string id{};
    std::string name{};
    std::string description{};
};

/// A kind of notification, which the player can tune or silence as a whole.
struct NotificationChannel {
    std::string id{};
    std::string name{};
    std::string description{};
    std::string group{};
    Importance importance = Importance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern{};
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

/// One pop-up and the time at which it is due. Title and text are plain text.
struct Notification {
    std::string title{};
    std::string text{};
    engine::DateTime fireTime{};
    bool shouldAutoCancel = false;
    std::string smallIcon{};
    std::string largeIcon{};
    std::string intentData{};
    engine::Color color{};
    NotificationStyle style = NotificationStyle::None;
};

/// The device's notifications, reached through `engine::Service<NotificationService>()`.
/// This base is what a build without notifications has: it shows nothing and needs no permission.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel&) {}
    virtual void Schedule(const Notification&, const std::string& /*channelId*/) {}
    /// Drops what is scheduled and takes back what is still shown.
    virtual void CancelAll() {}

    /// Prompts the player if they have not decided yet, and returns without waiting for the answer.
    virtual void RequestPermission() {}
    virtual PermissionStatus Permission() const { return PermissionStatus::Allowed; }

    virtual bool UsingExactScheduling() const { return true; }
    virtual void RequestExactScheduling() {}

    virtual bool IgnoringBatteryOptimizations() const { return true; }
    virtual void RequestIgnoreBatteryOptimizations() {}
};

}  // namespace platform
