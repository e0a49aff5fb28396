#include "startup/AndroidPermissionMgr.h"

#include "engine/Log.h"
#include "engine/Services.h"
#include "platform/AndroidBridge.h"
#include "platform/NotificationService.h"

namespace startup {

void AndroidPermissionMgr::GetPermission() {
    Spawn(Async());
}

Task<> AndroidPermissionMgr::Async() {
    auto& notifications = engine::Service<platform::NotificationService>();
    notifications.RequestPermission();
    if (notifications.Permission() != platform::PermissionStatus::Pending) co_await engine::NextFrame();

    if (!notifications.UsingExactScheduling()) notifications.RequestExactScheduling();
    if (!notifications.IgnoringBatteryOptimizations()) OpenAppDetails();
}

void AndroidPermissionMgr::OpenAppDetails() try {
    auto& android = engine::Service<platform::AndroidBridge>();
    const auto activity = android.CurrentActivity();
    const std::string address = "package:" + android.PackageName(activity);
    const std::string action = "android.settings.APPLICATION_DETAILS_SETTINGS";

    const auto intent = android.NewObject("android.content.Intent", {action});
    const auto uri = android.Call(android.FindClass("android.net.Uri"), "parse", {address});
    android.Call(intent, "setData", {uri});
    android.Call(activity, "startActivity", {intent});
} catch (const std::exception& error) {
    engine::LogWarning("OpenAppDetails failed: {}", error.what());
}

}  // namespace startup
