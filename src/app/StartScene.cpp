#include "account/GSCCallbackListerner.h"
#include "account/HuaweiCallListener.h"
#include "account/HykbSDKFunction.h"
#include "account/InertAdapters.h"
#include "app/Scenes.h"
#include "engine/Application.h"
#include "platform/LocalStore.h"
#include "startup/AndroidPermissionMgr.h"
#include "startup/MobileStartUp.h"
#include "ui/Document.h"

namespace app {
namespace {

/// Gives the run the local store, with the scene's settings, unless the device has brought a store of its own.
class LocalStoreProvider final : public engine::Component {
public:
    void Fields(auto& field) { settings.Fields(field); }

private:
    void OnCreate() override {
        if (engine::Services::Current().Find<platform::StoreService>()) return;
        engine::App().Provide<platform::StoreService>(std::make_shared<platform::LocalStore>(settings));
    }

    platform::LocalStoreSettings settings;
};

void AddAccount(engine::SceneObject& object) {
    object.AddConfigured<LocalStoreProvider>("LocalStore");
    object.Add<account::MobileSDKMgr>();
    object.AddConfigured<account::HykbSDKFunction>("HykbSDKFunction");
    object.AddConfigured<account::TapSDKFunction>("TapSDKFunction");
    object.AddConfigured<account::BiliBiliSDKFunction>("BiliBiliSDKFunction");
    object.Add<account::GSCCallbackListerner>();
    object.Add<account::HuaweiSDKFunction>();
    object.Add<account::HuaweiCallListener>();
}

void AddScreen(engine::SceneObject& object) {
    object.Add<ui::Document>();
    object.AddConfigured<startup::MobileStartUp>("MobileStartUp");
    object.Add<startup::AndroidPermissionMgr>();
}

}  // namespace

engine::SceneDefinition StartScene() {
    return {[](engine::Application& application) {
        AddAccount(application.AddObject("MobileSDKMgr"));
        AddScreen(application.AddObject("MobileStartUp"));
    }};
}

}  // namespace app
