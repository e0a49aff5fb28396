#pragma once

#include <string_view>

#include "account/AccountComponent.h"

namespace account {

/// Where the Android side of the Huawei adapter calls back. Like the adapter, it does nothing.
class HuaweiCallListener final : public AccountComponent {
public:
    struct CallbackType {
        static constexpr std::string_view Init = "init";
        static constexpr std::string_view Login = "login";
        static constexpr std::string_view Logout = "logout";
        static constexpr std::string_view GetUserInfo = "getUserInfo";
        static constexpr std::string_view AgeJudgement = "ageJudgement";
        static constexpr std::string_view SavePlayerRole = "savePlayerRole";
        static constexpr std::string_view Exit = "exit";
        static constexpr std::string_view Quit = "quit";
    };

    void OnHuaweiSDKCallback(std::string_view /*jsonStr*/) {}
    void OnInitCallback(bool /*isSuccess*/) {}
    void OnLoginCallback(bool /*isSuccess*/, std::string_view /*playerId*/) {}
    void OnAgeJudgmentCallback(bool /*isSuccess*/, bool /*isCanPlay*/) {}
    void OnLogoutCallback(bool /*isSuccess*/) {}
    void OnSavePlayerRoleCallback(bool /*isSuccess*/) {}
};

}  // namespace account
