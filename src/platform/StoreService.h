#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class ScreenOrientation { Portrait, Landscape };

struct StoreUser {
    std::string id;
};

/// What the store's real-name check knows of a user.
struct StoreUserExtInfo {
    /// The lower end of the user's age band, or -1 when the user is not verified.
    int ageStage = -1;
};

struct StoreFailure {
    int code = 0;
    std::string message;
};

class StoreInitListener {
public:
    virtual ~StoreInitListener() = default;
    virtual void OnSucceeded() = 0;
    virtual void OnFailed(const StoreFailure& failure) = 0;
};

class StoreUserListener {
public:
    virtual ~StoreUserListener() = default;
    virtual void OnLoginSucceeded(const StoreUser& user) = 0;
    virtual void OnLoginFailed(const StoreFailure& failure) = 0;
    virtual void OnUserSwitched(const StoreUser& user) = 0;
};

class StoreUserExtInfoListener {
public:
    virtual ~StoreUserExtInfoListener() = default;
    virtual void OnSucceeded(const StoreUserExtInfo& info) = 0;
    virtual void OnFailed(const StoreFailure& failure) = 0;
};

/// A game store's login and real-name age check, reached through `engine::Service<StoreService>()`.
/// It is called on the main thread, and calls its listeners on a thread of its own.
class StoreService {
public:
    virtual ~StoreService() = default;

    virtual void Initialize(const std::string& applicationId, ScreenOrientation orientation,
                            std::shared_ptr<StoreInitListener> listener) = 0;
    /// Sets who hears the outcome of `Login` and `SwitchAccount`.
    virtual void SetUserListener(std::shared_ptr<StoreUserListener> listener) = 0;

    virtual std::optional<StoreUser> CachedUser() const = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void SwitchAccount() = 0;
    virtual void LoadUserExtInfo(std::shared_ptr<StoreUserExtInfoListener> listener) = 0;
};

}  // namespace platform
