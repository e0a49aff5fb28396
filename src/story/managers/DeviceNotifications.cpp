/*
 * Puts the story's messages on the device as notifications that appear at a given time, through
 * the platform's notification service. RegisterChannel has to come before Schedule, because
 * Android does not show a notification whose channel does not exist.
 */
#include "story/managers/DeviceNotifications.h"

#include "engine/Services.h"
#include "platform/NotificationService.h"

namespace story::DeviceNotifications {
namespace {

// Shared by registration and scheduling, which must name the same channel.
constexpr auto ChannelId = "OziraChannel";

platform::NotificationService& Device() {
    return engine::Service<platform::NotificationService>();
}

}  // namespace

void RegisterChannel() {
    Device().RegisterChannel({
        .id = ChannelId,
        .name = "Ozira",
        .description = "Ozira给你发送了一条消息",  // "Ozira has sent you a message"
        .importance = platform::Importance::High,
        .enableLights = true,
    });
}

void Schedule(const std::string& text, DateTime fireTime) {
    const platform::Notification notification{
        .title = "Ozira",
        .text = text,
        .fireTime = fireTime,
        .shouldAutoCancel = true,
        .smallIcon = "small",
        .largeIcon = "large",
        .intentData = R"({"data":1})",
        .color = {0.5f, 0.5f, 0.5f, 1},
        .style = platform::NotificationStyle::BigText,
    };
    Device().Schedule(notification, ChannelId);
}

// Schedule hands back no id, so a single notification cannot be withdrawn from here.
void CancelAll() {
    Device().CancelAll();
}

}  // namespace story::DeviceNotifications
