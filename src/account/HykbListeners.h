#pragma once

#include "account/HykbSDKFunction.h"

namespace account {

/// Carries an answer from the store's thread to the adapter on the main thread. Once the adapter or the scene of the
/// sign-in has gone the answer is dropped, so the player id never changes under a running story.
class AnswerRelay {
public:
    AnswerRelay(HykbSDKFunction& adapter, engine::Lifetime scene) : adapter(adapter), scene(std::move(scene)) {}

    template <class... Args>
    void operator()(void (HykbSDKFunction::*handler)(const Args&...), const Args&... args) const {
        engine::RunOnMainThread(scene, [adapter = adapter, handler, args...] {
            if (adapter) std::invoke(handler, *adapter, args...);
        });
    }

private:
    engine::Handle<HykbSDKFunction> adapter;
    engine::Lifetime scene;
};

class HykbSDKFunction::HykbInitListenerProxy final : public platform::StoreInitListener {
public:
    explicit HykbInitListenerProxy(AnswerRelay relay) : relay(std::move(relay)) {}

    void OnSucceeded() override { relay(&HykbSDKFunction::DoLogin); }
    void OnFailed(const platform::StoreFailure&) override { relay(&HykbSDKFunction::OnInitFailed); }

private:
    const AnswerRelay relay;
};

class HykbSDKFunction::HykbUserListenerProxy final : public platform::StoreUserListener {
public:
    explicit HykbUserListenerProxy(AnswerRelay relay) : relay(std::move(relay)) {}

    void OnLoginSucceeded(const platform::StoreUser& user) override { relay(&HykbSDKFunction::OnLoggedIn, user); }
    void OnUserSwitched(const platform::StoreUser& user) override { OnLoginSucceeded(user); }
    void OnLoginFailed(const platform::StoreFailure&) override { relay(&HykbSDKFunction::OnLoginFailed); }

private:
    const AnswerRelay relay;
};

class HykbSDKFunction::HykbUserExtInfoListenerProxy final : public platform::StoreUserExtInfoListener {
public:
    explicit HykbUserExtInfoListenerProxy(AnswerRelay relay) : relay(std::move(relay)) {}

    void OnSucceeded(const platform::StoreUserExtInfo& info) override { relay(&HykbSDKFunction::OnAgeKnown, info); }
    void OnFailed(const platform::StoreFailure&) override { relay(&HykbSDKFunction::OnAgeUnknown); }

private:
    const AnswerRelay relay;
};

}  // namespace account
