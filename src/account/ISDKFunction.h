#pragma once

#include "engine/Task.h"

namespace account {

/// A store adapter: what the account manager asks of one game store. It awaits none of the tasks.
class ISDKFunction {
public:
    virtual ~ISDKFunction() = default;

    virtual Task<> Initialize() = 0;
    virtual void LogOut() = 0;
    /// Switches to another account.
    virtual Task<> SwitchLog() = 0;
    virtual Task<> Login() = 0;
};

}  // namespace account
