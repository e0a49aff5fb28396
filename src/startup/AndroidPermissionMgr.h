#pragma once

#include "common/SingletonMono.h"

namespace startup {

/// Prepares the device for the notifications that announce the heroine's messages.
class AndroidPermissionMgr final : public common::SingletonMono<AndroidPermissionMgr> {
public:
    /// Asks for whatever is missing, without waiting for the player's answers.
    void GetPermission();

    /// Opens the application's page in the system settings. A failure is a logged warning.
    static void OpenAppDetails();

private:
    static Task<> Async();
};

}  // namespace startup
