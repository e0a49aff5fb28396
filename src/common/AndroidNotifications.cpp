#include "common/AndroidNotifications.h"

#include "engine/Preferences.h"
#include "engine/Services.h"

namespace common {

Task<> AndroidNotifications::Prepare() {
    constexpr std::string_view LaunchedBefore = "IsFirstLaunch";
    auto& service = engine::Service<platform::NotificationService>();

    service.RequestPermission();
    while (service.Permission() == platform::PermissionStatus::Pending) co_await engine::NextFrame();

    if (engine::preferences::GetInt(LaunchedBefore) == 0) {
        engine::preferences::SetInt(LaunchedBefore, 1);
        if (!service.UsingExactScheduling()) service.RequestExactScheduling();
        if (!service.IgnoringBatteryOptimizations()) service.RequestIgnoreBatteryOptimizations();
    }
    isInitialized = true;
}

}  // namespace common
