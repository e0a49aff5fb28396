#pragma once

#include "platform/StoreService.h"
#include "platform/WorkerThread.h"

namespace platform {

/// Who the local store says that the player is.
struct LocalStoreSettings {
    enum class Step { None, Initialize, Login, ExtInfo };

    void Fields(auto& field) {
        field("userId", userId);
        field("ageStage", ageStage);
        field("failAt", failAt);
    }

    std::string userId = "local-player";
    int ageStage = 18;
    Step failAt = Step::None;
};

/// Stands in for a game store on a device that has none. It verifies nobody: it answers from its settings.
class LocalStore : public StoreService {
public:
    explicit LocalStore(LocalStoreSettings settings) : settings(std::move(settings)) {}

    void Initialize(const std::string& applicationId, ScreenOrientation orientation,
                    std::shared_ptr<StoreInitListener> listener) override;
    void SetUserListener(std::shared_ptr<StoreUserListener> listener) override;
    std::optional<StoreUser> CachedUser() const override { return cachedUser; }
    void Login() override;
    void Logout() override { cachedUser.reset(); }
    void SwitchAccount() override;
    void LoadUserExtInfo(std::shared_ptr<StoreUserExtInfoListener> listener) override;

    /// Blocks until every call so far has been answered.
    void WaitForAnswers() { thread.WaitUntilIdle(); }

private:
    void SignIn(void (StoreUserListener::*onSuccess)(const StoreUser&));

    const LocalStoreSettings settings;
    std::shared_ptr<StoreUserListener> userListener;
    std::optional<StoreUser> cachedUser;
    WorkerThread thread;
};

}  // namespace platform
