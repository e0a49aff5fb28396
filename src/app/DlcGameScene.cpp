/*
 * Describes the DLC scene as a function that builds three objects in turn: the window, the story's
 * language and the managers. Nothing is made until the application runs that function, so the
 * language override is read at that moment and not when the definition is created.
 */
#include "app/Scenes.h"
#include "dlc/managers/DlcAudioMgr.h"
#include "dlc/managers/DlcDataMgr.h"
#include "dlc/managers/DlcFlowchartMgr.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcInputMgr.h"
#include "dlc/managers/DlcLocalizationMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/managers/DlcSkipMgr.h"
#include "dlc/managers/DlcTimeMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "dlc/screen/PCDlcUIController.h"
#include "engine/Application.h"
#include "flowchart/Localization.h"
#include "ui/Document.h"

namespace app {
namespace {

using namespace dlc;

// There is no platform check here: the same components are added everywhere, unlike in the main
// story's scene.
void AddWindow(engine::SceneObject& window) {
    window.Add<ui::Document>();
    window.AddConfigured<MainDlcUI>("MainDlcUI");
    window.AddConfigured<PCDlcUIController>("PCDlcUIController");
}

void AddStoryLanguage(engine::SceneObject& object) {
    object.AddConfigured<flowchart::Localization>("Localization", "Localization/DlcStory");
    auto& language = object.AddConfigured<DlcLocalizationMgr>("DlcLocalizationMgr");
    // Written after the configured component is added, so that it replaces the configured
    // language. With no override, the configured one stays.
    if (const auto asked = engine::Service<SceneOverrides>().testLanguage) language.testLanguage = *asked;
}

/// The progress savers are called in this order. The flowchart manager comes before the two that add to its windows.
void AddRuntime(engine::SceneObject& runtime) {
    // Moving a line in this list can change the order in which progress is saved.
    runtime.AddConfigured<DlcGameMgr>("DlcGameMgr");
    runtime.Add<DlcDataMgr>();
    runtime.AddConfigured<DlcAudioMgr>("DlcAudioMgr");
    runtime.Add<DlcFlowchartMgr>();
    runtime.AddConfigured<DlcMessageMgr>("DlcMessageMgr");
    runtime.Add<DlcTimeMgr>();
    runtime.AddConfigured<DlcInputMgr>("DlcInputMgr");
    runtime.Add<DlcSkipMgr>();
}

}  // namespace

engine::SceneDefinition DlcGameScene() {
    return {[](engine::Application& application) {
        AddWindow(application.AddObject("MainDlcUI"));
        AddStoryLanguage(application.AddObject("Localization"));
        AddRuntime(application.AddObject("DlcGameMgr"));
    }};
}

}  // namespace app
