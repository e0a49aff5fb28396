#pragma once

#include "account/AccountComponent.h"
#include "platform/StoreService.h"

namespace account {

/// The adapter that does the work: it initialises the store, logs the player in and reads their age stage.
class HykbSDKFunction final : public AccountComponent, public ISDKFunction {
public:
    void Fields(auto& field) { field("applicationId", applicationId); }

    Task<> Initialize() override;
    void LogOut() override;
    Task<> SwitchLog() override;
    Task<> Login() override;

private:
    class HykbInitListenerProxy;
    class HykbUserListenerProxy;
    class HykbUserExtInfoListenerProxy;

    void OnCreate() override;
    void InitSDK();
    void DoLogin();

    // The store's answers, on the main thread.
    void OnInitFailed();
    void OnLoggedIn(const platform::StoreUser& user);
    void OnLoginFailed();
    void OnAgeKnown(const platform::StoreUserExtInfo& info);
    void OnAgeUnknown();

    /// Assigned by the store. Never logged.
    std::string applicationId;

    std::shared_ptr<platform::StoreInitListener> initListener;
    std::shared_ptr<platform::StoreUserListener> userListener;
    std::shared_ptr<platform::StoreUserExtInfoListener> extInfoListener;
};

}  // namespace account
