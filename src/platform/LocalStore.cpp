#include "platform/LocalStore.h"

namespace platform {
namespace {

using Step = LocalStoreSettings::Step;

const StoreFailure AsConfigured{1, "the local store is set to fail at this step"};
const StoreFailure NobodySignedIn{2, "nobody is signed in"};

}  // namespace

void LocalStore::Initialize(const std::string&, ScreenOrientation, std::shared_ptr<StoreInitListener> listener) {
    if (settings.failAt == Step::Initialize) {
        thread.Post([listener] { listener->OnFailed(AsConfigured); });
    } else {
        thread.Post([listener] { listener->OnSucceeded(); });
    }
}

void LocalStore::SetUserListener(std::shared_ptr<StoreUserListener> listener) {
    userListener = std::move(listener);
}

void LocalStore::Login() {
    SignIn(&StoreUserListener::OnLoginSucceeded);
}

void LocalStore::SwitchAccount() {
    SignIn(&StoreUserListener::OnUserSwitched);
}

void LocalStore::LoadUserExtInfo(std::shared_ptr<StoreUserExtInfoListener> listener) {
    if (!cachedUser) {
        thread.Post([listener] { listener->OnFailed(NobodySignedIn); });
    } else if (settings.failAt == Step::ExtInfo) {
        thread.Post([listener] { listener->OnFailed(AsConfigured); });
    } else {
        thread.Post([listener, info = StoreUserExtInfo{settings.ageStage}] { listener->OnSucceeded(info); });
    }
}

void LocalStore::SignIn(void (StoreUserListener::*onSuccess)(const StoreUser&)) {
    cachedUser.reset();
    if (settings.failAt != Step::Login) cachedUser = StoreUser{settings.userId};
    if (!userListener) return;

    thread.Post([listener = userListener, user = cachedUser, onSuccess] {
        user ? std::invoke(onSuccess, listener, *user) : listener->OnLoginFailed(AsConfigured);
    });
}

}  // namespace platform
