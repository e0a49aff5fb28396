/*
 * Describes the main story's scene: a build function that makes the screen, the language and the
 * managers, in that order, and a list of layouts to load ahead. The platform decides which screen
 * controller is added and which layout folder the messages use. Making the definition builds no
 * objects; that waits until the application runs Build.
 */
#include "app/Scenes.h"
#include "common/PlatformTool.h"
#include "engine/Application.h"
#include "flowchart/Localization.h"
#include "story/managers/AudioMgr.h"
#include "story/managers/DailyPartMgr.h"
#include "story/managers/DataMgr.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/GameMgr.h"
#include "story/managers/InputMgr.h"
#include "story/managers/LocalizationMgr.h"
#include "story/managers/MessageMgr.h"
#include "story/managers/PlayerInteractMgr.h"
#include "story/managers/PlayerResMgr.h"
#include "story/managers/TestMgr.h"
#include "story/managers/TimeMgr.h"
#include "story/screen/MainUI.h"
#include "story/screen/MobileUIController.h"
#include "story/screen/PCUIController.h"
#include "ui/Document.h"

namespace app {
namespace {

using namespace story;
using common::PlatformTool::IsDesktop;

void AddScreen(engine::SceneObject& screen) {
    screen.Add<ui::Document>();
    screen.Add<MainUI>();
    // Exactly one of the two controllers is added, so code that looks for the other on this object
    // must expect to find none.
    if (IsDesktop()) {
        screen.AddConfigured<PCUIController>("PCUIController");
    } else {
        screen.AddConfigured<MobileUIController>("MobileUIController");
    }
}

void AddLanguage(engine::SceneObject& language) {
    language.AddConfigured<flowchart::Localization>("Localization", "Localization/Story");
    auto& manager = language.AddConfigured<LocalizationMgr>("LocalizationMgr");
    // The configured language is its own fallback: it is read back and stored unchanged unless an
    // override was given.
    manager.testLanguage = engine::Service<SceneOverrides>().testLanguage.value_or(manager.testLanguage);
}

void AddManagers(engine::SceneObject& managers) {
    managers.AddConfigured<GameMgr>("GameMgr");
    managers.Add<DataMgr>();
    managers.AddConfigured<AudioMgr>("AudioMgr");
    managers.Add<PlayerResMgr>();
    managers.Add<PlayerInteractMgr>();
    managers.Add<FlowchartMgr>();
    // The folder is fixed when the manager is made. The phone one has to match the preload paths
    // in GameScene, or the layouts loaded ahead are not the ones used.
    managers.Add<MessageMgr>(IsDesktop() ? "Layouts/Desktop/" : "Layouts/Phone/");
    managers.Add<TimeMgr>();
    managers.AddConfigured<DailyPartMgr>("DailyPartMgr");
    managers.AddConfigured<TestMgr>("TestMgr");
    managers.AddConfigured<InputMgr>("InputMgr");
}

void Build(engine::Application& application) {
    AddScreen(application.AddObject("MainUI"));
    AddLanguage(application.AddObject("Localization"));
    AddManagers(application.AddObject("GameMgr"));
}

}  // namespace

engine::SceneDefinition GameScene() {
    // Only the phone's start screen loads this scene in the background.
    engine::SceneDefinition scene{Build};
    // These are phone layouts whatever the platform.
    for (const auto* layout : {"ChatScreen", "OziraMessage", "PlayerMessage", "SystemMessage", "PlayerChoice"}) {
        // Each layout is an entry of its own; "ChatScreen" loads "Layouts/Phone/ChatScreen". The
        // pointer is captured by value and points to a string literal, so it stays valid after the
        // loop and this function have ended.
        scene.preloads.emplace_back([layout] { ui::Template::Load(std::string{"Layouts/Phone/"} + layout); });
    }
    return scene;
}

}  // namespace app
