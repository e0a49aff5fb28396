#pragma once

#include "account/AccountComponent.h"
#include "platform/AndroidBridge.h"

namespace account {

/// The adapter of a store that this build does not sign in to: every operation completes without doing anything.
/// The ids, tokens and keys of such a store are scene-set, and never logged.
class InertAdapter : public AccountComponent, public ISDKFunction {
public:
    Task<> Initialize() override;
    void LogOut() override {}
    Task<> SwitchLog() override;
    Task<> Login() override;
};

class TapSDKFunction final : public InertAdapter {
public:
    void Fields(auto& field) {
        field("clientId", clientId);
        field("clientToken", clientToken);
    }

private:
    std::string clientId;
    std::string clientToken;
};

class BiliBiliSDKFunction final : public InertAdapter {
public:
    void Fields(auto& field) {
        field("merchantId", merchantId);
        field("appId", appId);
        field("serverId", serverId);
        field("serverName", serverName);
        field("appKey", appKey);
        field("sandboxKey", sandboxKey);
    }

    Task<> SwitchLog() override;

    static const std::string& RoleId() { return MobileSDKMgr::RawPlayerId(); }
    static const std::string& RoleName() { return MobileSDKMgr::State().PlayerName; }

    void CheckIsLogin() {}
    void IsRealNameAuth() {}
    void StartHeart() {}
    void StopHeart() {}
    void NotifyZone() {}
    void CreateRole() {}

private:
    std::string merchantId;
    std::string appId;
    std::string serverId;
    std::string serverName;
    std::string appKey;
    std::string sandboxKey;
};

class HuaweiSDKFunction final : public InertAdapter {
public:
    void SavePlayerRole() {}

    /// The store's object on the Android side, made on first use.
    static platform::AndroidHandle GetSDKClass();
};

}  // namespace account
