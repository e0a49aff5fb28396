/*
 * Passes toast requests to one service instance, which hands each call on to a platform
 * implementation inside `engine::LogFailureOf`. The toast helpers hold no state: they choose a
 * title, look the instance up on each call and go through the interface, so they work the same
 * whichever implementation the wrapper holds. The null implementation writes to the log instead.
 */
#include "common/INotifications.h"

#include "common/AndroidNotifications.h"
#include "common/Language.h"
#include "engine/Log.h"
#include "engine/Services.h"

namespace common {

INotifications& INotifications::Instance() {
    return engine::Service<NotificationsWrapper>();
}

// Delegates to the constructor below, so the default and a given implementation are held and
// guarded in the same way.
INotifications::NotificationsWrapper::NotificationsWrapper()
    : NotificationsWrapper(std::make_shared<AndroidNotifications>()) {}

INotifications::NotificationsWrapper::NotificationsWrapper(std::shared_ptr<INotifications> notifications)
    : notifications(std::move(notifications)) {}

void INotifications::NotificationsWrapper::AddNotification(std::string_view title, std::string_view message) {
    engine::LogFailureOf([&] { notifications->AddNotification(title, message); });
}

void INotifications::NotificationsWrapper::ScheduleNotification(std::string_view title, std::string_view message,
                                                                TimeSpan delayTime) {
    engine::LogFailureOf([&] { notifications->ScheduleNotification(title, message, delayTime); });
}

void INotifications::NotificationsWrapper::RemoveAllNotifications() {
    engine::LogFailureOf([&] { notifications->RemoveAllNotifications(); });
}

void NullNotifications::AddNotification(std::string_view title, std::string_view message) {
    engine::Log("Null notification: {} - {}", title, message);
}

void NullNotifications::ScheduleNotification(std::string_view title, std::string_view message, TimeSpan delayTime) {
    engine::Log("Null notification: {} - {} - {}", title, message, delayTime);
}

void NullNotifications::RemoveAllNotifications() {
    engine::Log("Null notification");
}

void ToastHelper::SendToast(std::string_view message) {
    // The title is the zh_CN one whatever `MainStoryLanguage()` holds; only the message is the
    // caller's.
    INotifications::Instance().AddNotification(ToastTitle(ELanguage::zh_CN), message);
}

void ToastHelper::ScheduleToast(std::string_view message, double delaySeconds) {
    const TimeSpan delay = TimeSpan::FromSeconds(delaySeconds);
    INotifications::Instance().ScheduleNotification(ToastTitle(ELanguage::zh_CN), message, delay);
}

void ToastHelper::ClearAllToast() {
    // Reaches past the toasts sent from here, to whatever else went through the same instance.
    INotifications::Instance().RemoveAllNotifications();
}

}  // namespace common
