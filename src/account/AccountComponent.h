#pragma once

#include "account/MobileSDKMgr.h"
#include "engine/Scene.h"

namespace account {

/// A helper of the account manager which, like the manager, outlives its scene.
class AccountComponent : public engine::Component {
public:
    static engine::Handle<MobileSDKMgr> Manager() { return MobileSDKMgr::GetInstance(); }

protected:
    void OnCreate() override { Host().KeepAcrossScenes(); }
};

}  // namespace account
