#pragma once

#include <algorithm>

#include "engine/Clock.h"
#include "platform/NotificationService.h"

namespace support {

/// A phone's notification service that keeps what it is asked instead of showing it.
class RecordingNotifications final : public platform::NotificationService {
public:
    /// Scheduled, and neither cancelled nor due yet; in the order of scheduling.
    std::vector<platform::Notification> Pending() const {
        auto pending = scheduled;
        std::erase_if(pending, [now = engine::Now()](const auto& each) { return each.fireTime < now; });
        return pending;
    }

    void RegisterChannel(const platform::NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(const platform::Notification& notification, const std::string& channelId) override {
        if (std::ranges::count(channels, channelId, &platform::NotificationChannel::id) == 0) {
            throw std::logic_error("a phone drops notifications on the unregistered channel " + channelId);
        }
        scheduled.push_back(notification);
    }
    void CancelAll() override { scheduled.clear(); }

    void RequestPermission() override { requests.emplace_back("permission"); }
    platform::PermissionStatus Permission() const override { return permission; }
    bool UsingExactScheduling() const override { return exactScheduling; }
    void RequestExactScheduling() override { requests.emplace_back("exact scheduling"); }
    bool IgnoringBatteryOptimizations() const override { return batteryExempt; }
    void RequestIgnoreBatteryOptimizations() override { requests.emplace_back("battery exemption"); }

    // The state of the device, for a test to set.
    platform::PermissionStatus permission = platform::PermissionStatus::Allowed;
    bool exactScheduling = true;
    bool batteryExempt = true;

    std::vector<platform::NotificationChannel> channels;
    /// Everything since the last `CancelAll`, due or not.
    std::vector<platform::Notification> scheduled;
    /// What the player was asked for, in order.
    std::vector<std::string> requests;
};

}  // namespace support
