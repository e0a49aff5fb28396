#pragma once

#include <memory>
#include <string_view>

#include "engine/TimeSpan.h"

namespace common {

/// The toasts that commands ask for while the game runs. What reaches the device while it is paused is scheduled
/// with `platform::NotificationService` directly.
class INotifications {
public:
    class NotificationsWrapper;

    /// Never throws on a caller's behalf: see `NotificationsWrapper`.
    static INotifications& Instance();

    virtual ~INotifications() = default;

    virtual void AddNotification(std::string_view title, std::string_view message) = 0;
    virtual void ScheduleNotification(std::string_view title, std::string_view message, TimeSpan delayTime) = 0;
    /// Cancels all that was shown or scheduled through this interface.
    virtual void RemoveAllNotifications() = 0;
};

/// Logs what goes wrong in another implementation, so that the story never stops over a notification.
/// The run's instance is a service, which a test can provide around an implementation of its own.
class INotifications::NotificationsWrapper final : public INotifications {
public:
    /// Wraps the build's own implementation.
    NotificationsWrapper();
    explicit NotificationsWrapper(std::shared_ptr<INotifications> notifications);

    void AddNotification(std::string_view title, std::string_view message) override;
    void ScheduleNotification(std::string_view title, std::string_view message, TimeSpan delayTime) override;
    void RemoveAllNotifications() override;

private:
    std::shared_ptr<INotifications> notifications;
};

/// Only logs what it is asked to do.
class NullNotifications final : public INotifications {
public:
    void AddNotification(std::string_view title, std::string_view message) override;
    void ScheduleNotification(std::string_view title, std::string_view message, TimeSpan delayTime) override;
    void RemoveAllNotifications() override;
};

/// Toasts under the game's title.
namespace ToastHelper {

void SendToast(std::string_view message);
void ScheduleToast(std::string_view message, double delaySeconds);
void ClearAllToast();

}  // namespace ToastHelper
}  // namespace common
