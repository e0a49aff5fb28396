#pragma once

#include "common/INotifications.h"
#include "engine/Task.h"
#include "platform/NotificationService.h"

namespace common {

/// The implementation that the builds use. It shows nothing: a running game needs no toast, and a paused one has
/// scheduled its messages beforehand.
class AndroidNotifications final : public INotifications {
public:
    static constexpr const char* MainChannelGroupId = "MainChannelGroup";
    static constexpr const char* MainChannelId = "MainChannel";

    void AddNotification(std::string_view, std::string_view) override {}
    void ScheduleNotification(std::string_view, std::string_view, TimeSpan) override {}
    void RemoveAllNotifications() override {}

    /// Asks for the permission to notify and, on the first launch, for what it takes to be on time.
    Task<> Prepare();
    bool IsInitialized() const { return isInitialized; }

    const platform::NotificationChannelGroup channelGroup{.id = MainChannelGroupId,
                                                          .name = "Ozira Main Notification Channel Group"};
    const platform::NotificationChannel channel{.id = MainChannelId,
                                                .name = "Ozira Notification Channel",
                                                .description = "Ozira消息推送",
                                                .group = MainChannelGroupId,
                                                .importance = platform::Importance::Default,
                                                .lockScreenVisibility = platform::LockScreenVisibility::Private};
    const std::vector<int> notificationIds{};

private:
    bool isInitialized = false;
};

}  // namespace common
