/*
 * Turns each function into one call by name on a single Android class, with callSdkApi as the only
 * way through to the bridge. No state is kept between calls, and nothing that a call returns is
 * handed back, so even the functions that ask a question return void.
 */
#include "account/GSCSdkInterface.h"

#include "engine/Log.h"
#include "engine/Services.h"

namespace account::GSCSdkInterface {

// The class is looked up anew for each call. The method is picked by its text, so a misspelt name
// compiles and shows up only at run time.
void callSdkApi(const std::string& apiName, const platform::AndroidArguments& args) {
    auto& android = engine::Service<platform::AndroidBridge>();
    android.Call(android.FindClass("com.norvik.ozira.bilibili.GSCSdkCenter"), apiName, args);
}

void androidFingerprint() {
    callSdkApi("getFingerprint");
}

void androidCheckLogin() {
    callSdkApi("checkLogin");
}

void androidExit() {
    callSdkApi("exit");
}

void init(const std::string& merchant_id, const std::string& app_id, const std::string& server_id,
          const std::string& app_key, const std::string& /*sandboxKey*/) {
    engine::Log("init");
    // Four of the five values go across, in this order; the sandbox key is not forwarded.
    callSdkApi("init", {merchant_id, app_id, server_id, app_key});
}

void login() {
    callSdkApi("login");
}

void notifyZone(const std::string& server_id, const std::string& server_name, const std::string& role_id,
                const std::string& role_name) {
    callSdkApi("notifyZone", {server_id, server_name, role_id, role_name});
}

void createRole(const std::string& role_name, const std::string& role_id) {
    // The order turns round here: createRole("Ann", "7") sends "7", then "Ann". Both are strings,
    // so the compiler would not notice a swap.
    callSdkApi("createRole", {role_id, role_name});
}

void stopHeartbeat() {
    callSdkApi("stop");
}

void startHeartbeat() {
    callSdkApi("start");
}

void getSdkType() {
    callSdkApi("getSdkType");
}

void getChannelId() {
    callSdkApi("getChannelId");
}

void isRealNameAuth() {
    callSdkApi("isRealNameAuth");
}

void logout() {
    callSdkApi("logout");
}

void getUserInfo(const std::string& /*accesskey*/) {
    callSdkApi("getUserInfo");
}

void accountProtect() {
    callSdkApi("accountProtect");
}

void showAgreementWithLicence() {
    callSdkApi("showAgreementWithLicence");
}

void showAgreementWithPrivacy() {
    callSdkApi("showAgreementWithPrivacy");
}

void showGeetestView() {
    callSdkApi("showGeetestView");
}

void showToast(const std::string& content) {
    callSdkApi("showToast", {content});
}

}  // namespace account::GSCSdkInterface
