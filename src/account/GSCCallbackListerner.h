#pragma once

#include <string_view>

#include "account/AccountComponent.h"
#include "engine/DataNode.h"

namespace account {

/// Where the Android side of the BiliBili adapter calls back. Like the adapter, it does nothing.
class GSCCallbackListerner : public AccountComponent {
public:
    static constexpr int SuccessCode = 10010;

    struct CallbackType {
        static constexpr std::string_view Init = "init";
        static constexpr std::string_view SdkType = "sdkType";
        static constexpr std::string_view ChannelId = "channelId";
        static constexpr std::string_view Fingerprint = "fingerprint";
        static constexpr std::string_view IsLogin = "isLogin";
        static constexpr std::string_view Login = "login";
        static constexpr std::string_view Logout = "logout";
        static constexpr std::string_view GetUserInfo = "getUserInfo";
        static constexpr std::string_view AccountProtect = "accountProtect";
        static constexpr std::string_view AgreementWithLicence = "agreementWithLicence";
        static constexpr std::string_view AgreementWithPrivacy = "agreementWithPrivacy";
        static constexpr std::string_view GeetestView = "geetestView";
        static constexpr std::string_view AccountInvalid = "AccountInvalid";
        static constexpr std::string_view IsRealNameAuth = "isRealNameAuth";
        static constexpr std::string_view Exit = "exit";
        static constexpr std::string_view Quit = "quit";
    };

    void OnGSCSdkCallback(std::string_view /*jsonstr*/) {}
    virtual void OnInitCallback(int /*code*/, std::string_view /*data*/) {}
    void OnSdkTypeCallback(int /*code*/, std::string_view /*data*/) {}
    void OnChannelIdCallback(int /*code*/, std::string_view /*data*/) {}
    void OnFingerPrintCallback(int /*code*/, std::string_view /*data*/) {}
    void OnIsLoginCallback(int /*code*/, const engine::DataNode& /*data*/) {}
    void OnIsRealNameAuthCallback(int /*code*/, const engine::DataNode& /*data*/) {}
    void OnLoginCallback(int /*code*/, std::string_view /*data*/) {}
    void OnLogoutCallback(int /*code*/, std::string_view /*data*/) {}
    void OnGetUserInfoCallback(int /*code*/, std::string_view /*data*/) {}
    void OnAccountProtectCallback(int /*code*/, std::string_view /*data*/) {}
    void OnAgreementWithLicenceCallback(int /*code*/, std::string_view /*data*/) {}
    void OnAgreementWithPrivacyCallback(int /*code*/, std::string_view /*data*/) {}
    void OnGeetestViewCallback(int /*code*/, std::string_view /*data*/) {}
    void OnAccountInvalidCallback(int /*code*/, std::string_view /*data*/) {}
    virtual void OnExitCallback(std::string_view /*data*/) {}
    void OnQuitCallback(std::string_view /*data*/) {}
};

}  // namespace account
