#pragma once

#include "platform/AndroidBridge.h"

/// Forwards to the BiliBili channel's class on the Android side, whose spelling the names follow.
/// What a call raises there reaches the caller as `platform::AndroidError`.
namespace account::GSCSdkInterface {

void callSdkApi(const std::string& apiName, const platform::AndroidArguments& args = {});

void androidFingerprint();
void androidCheckLogin();
void androidExit();
void init(const std::string& merchant_id, const std::string& app_id, const std::string& server_id,
          const std::string& app_key, const std::string& sandboxKey);
void login();
void notifyZone(const std::string& server_id, const std::string& server_name, const std::string& role_id,
                const std::string& role_name);
void createRole(const std::string& role_name, const std::string& role_id);
void stopHeartbeat();
void startHeartbeat();
void getSdkType();
void getChannelId();
void isRealNameAuth();
void logout();
void getUserInfo(const std::string& accesskey);
void accountProtect();
void showAgreementWithLicence();
void showAgreementWithPrivacy();
void showGeetestView();
void showToast(const std::string& content);

}  // namespace account::GSCSdkInterface
