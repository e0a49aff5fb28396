#pragma once

#include <string>
#include <vector>

#include "account/ISDKFunction.h"
#include "common/SingletonMono.h"
#include "engine/Event.h"

namespace account {

/// How far the player's sign-in has got. Main thread only.
struct SignInState {
    bool LoginSuccess = false;
    /// The real-name age check has passed.
    bool ComplianceSuccess = false;
    /// The start screen should offer a login button.
    bool IsNeedAppearLoginBtn = false;
    /// After a failure the start screen should offer another try, rather than quitting.
    bool IsNeedReLoginBtn = false;
    /// What went wrong, in the player's words; empty while nothing has.
    std::string SDKHintText;
    std::string PlayerName;
    /// Raised once, when the age check first passes.
    engine::Event<> LoginFinish;
};

/// The account manager: signs the player in through the store adapters on its own object, and outlives its scene.
/// What is static lasts for the run and can be asked in a build that has no account manager.
class MobileSDKMgr final : public common::SingletonMono<MobileSDKMgr> {
public:
    static SignInState& State();

    /// The store's id of the last user who logged in.
    static const std::string& RawPlayerId();
    static void SetRawPlayerId(std::string id);
    /// Its hash, which ends the names of the main story's save files. Empty until somebody logs in.
    static const std::string& PlayerId();

    void Initialize();
    void Login();
    void LogOut();
    void SwitchLog();

private:
    void OnCreate() override;
    void StartOnEachAdapter(Task<> (ISDKFunction::*operation)());

    std::vector<ISDKFunction*> SDKFunctions;
};

}  // namespace account
