/*
 * Opens chat windows across the screen, time, flowchart and message managers, and gathers their
 * state into the save files. A window is created only after its target and key have been checked,
 * and OpenWindow then starts its story. Saving depends on the progress state: it is put off while
 * loading, done while playing and dropped once the progress is deleted. The delayed, focus, quit
 * and restart saves all end in the same Save.
 */
#include "dlc/managers/DlcGameMgr.h"

#include "common/Funcs.h"
#include "dlc/managers/DlcAudioMgr.h"
#include "dlc/managers/DlcDataMgr.h"
#include "dlc/managers/DlcFlowchartMgr.h"
#include "dlc/managers/DlcLocalizationMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/managers/DlcTimeMgr.h"
#include "dlc/managers/ShippedAsset.h"
#include "dlc/screen/MainDlcUI.h"
#include "dlc/screen/PCDlcUIController.h"
#include "engine/Application.h"
#include "engine/Scheduler.h"
#include "engine/Text.h"
#include "platform/AndroidBridge.h"

// The manager's data, its windows and its saving. Start-up and the catch-up's hooks are in DlcStartUp.cpp.

namespace dlc {
namespace {

constexpr TimeSpan SaveDelay = 500ms;
/// The second brings the backup up to date as well. Any more would change neither file.
constexpr int MostSavesAtOnce = 2;

void CallActivity(const std::string& method) {
    auto& android = engine::Service<platform::AndroidBridge>();
    android.Call(android.CurrentActivity(), method, {});
}

}  // namespace

void DlcGameMgr::OnCreate() {
    SingletonMono::OnCreate();
    DefaultToShipped(dlcGameMgrData);
}

std::vector<common::ExecuteFlowChartInfo> DlcGameMgr::FirstExecuteFlowChartInfos() const {
    return dlcGameMgrData->FirstExecuteFlowChartInfos();
}

std::vector<std::string> DlcGameMgr::InitialWindowKeyList() const {
    return dlcGameMgrData->InitialWindowKeyList();
}

std::vector<std::string> DlcGameMgr::GroupWindowKeyList() const {
    return dlcGameMgrData->GroupWindowKeyList();
}

std::vector<common::ExecuteFlowChartInfoWithWindowKey> DlcGameMgr::SearchExecuteFlowChartInfos() const {
    return DlcMessageMgr::instance->DlcSearchIndexerData().SearchExecuteFlowChartInfos();
}

void DlcGameMgr::InitWindowRandomKeyDic() {
    for (const auto& [word, windowKey] : DlcMessageMgr::instance->DlcSearchIndexerData().SearchWindowKeyIndexers()) {
        // emplace keeps the first entry for a key. If windows A and B shared the word "12", "12"
        // would lead to A, while both windows would still map back to "12".
        RandomToWindowKeyDic.emplace(word, windowKey);
        WindowToRandomKeyDic.emplace(windowKey, word);
    }
}

bool DlcGameMgr::OpenWindow(const std::string& flowchartName, const std::string& blockName, bool asTextFile) {
    if (!CreateWindow(flowchartName, blockName, asTextFile)) return false;
    DlcFlowchartMgr::instance->ExecuteFlowChart(flowchartName, blockName, 1, 0);
    return true;
}

bool DlcGameMgr::CreateWindow(const std::string& flowchartName, const std::string& blockName, bool asTextFile) {
    auto& flowcharts = *DlcFlowchartMgr::instance;
    // Both refusals come before the first change, so a refused window leaves nothing half created
    // in any manager.
    if (!DlcFlowchartMgr::CheckTarget({flowchartName, blockName, 0})) return false;
    const std::string key = common::Funcs::GetDlcFlowChartWindowKey(flowchartName);
    if (flowcharts.HasWindow(key)) {
        engine::LogError("The window {} exists already, so {} is not started", key, flowchartName);
        return false;
    }

    MainDlcUI::instance->PcDlcUI().CreateNewWindowUI(key, asTextFile || IsTextFile(flowchartName));
    DlcTimeMgr::instance->InitFieldWithWindowKey(key);
    flowcharts.InitFieldWithWindowKey(key, flowchartName, blockName);
    DlcMessageMgr::instance->InitFieldWithWindowKey(key);
    return true;
}

bool DlcGameMgr::IsTextFile(std::string_view flowchartName) {
    return engine::Contains(flowchartName, "_TextFile");
}

void DlcGameMgr::Save() {
    // Assigned on each call, so a request is remembered only while loading. In the deleted state
    // it is neither remembered nor carried out.
    isSavePending = progressState == Progress::Loading;
    if (progressState != Progress::Playing) return;

    DlcPermanentData settings;
    DlcLocalizationMgr::instance->Save(settings);
    DlcAudioMgr::instance->Save(settings);
    MainDlcUI::instance->PcDlcUI().Save(settings);

    // Everything is collected before the first file is written, so a saver that throws leaves both
    // files as they were. If writing the progress throws, the settings are not written either.
    DlcProgressData progress;
    for (IDlcProgressSaveLoader* saver : ProgressSavers()) saver->Save(progress);

    DlcDataMgr::SaveProgressData(progress);
    DlcDataMgr::SavePermanentData(settings);
    MainDlcUI::instance->SavePlayerAvatar();
}

void DlcGameMgr::DelayToSave() {
    // The count restarts with each new frame. Three requests in frame 10 count 1, 2 and 3: the
    // first two each schedule a save, the third is dropped.
    if (std::exchange(frameOfLastSaveRequest, engine::FrameCount()) != engine::FrameCount()) requestsInThatFrame = 0;
    if (++requestsInThatFrame <= MostSavesAtOnce) After(SaveDelay, [this] { Save(); });
}

void DlcGameMgr::OnFocusChangedMobile(bool isFocus) {
    if (!isFocus && !CancelSave) Save();
}

void DlcGameMgr::OnGameQuit() {
    if (!CancelSave) Save();
}

void DlcGameMgr::RestartGame() {
    Spawn(SaveAndReload());
}

Task<> DlcGameMgr::SaveAndReload() {
    MainDlcUI::instance->CancelAllAniLoop();
    co_await engine::NextFrame();
    // Checked after the wait, so setting the flag during that frame still counts. If Save throws,
    // the scene is not loaded again.
    if (!CancelSave) Save();
    engine::App().LoadScene(SceneName);
}

void DlcGameMgr::StartStoryOver() {
    // Set first, so that a save triggered while the scene goes away cannot write the deleted
    // progress back.
    progressState = Progress::Deleted;
    StopCatchUp();
    engine::App().LoadScene(SceneName);
    DlcDataMgr::ClearProgressDataForRuntime();
}

void DlcGameMgr::StartService() {
    CallActivity("StartMyForegroundService");
}

void DlcGameMgr::StopService() {
    CallActivity("StopMyForegroundService");
}

std::vector<IDlcProgressSaveLoader*> DlcGameMgr::ProgressSavers() const {
    // Savers are found by interface on the host, so a manager there takes part by implementing it,
    // without being registered here.
    return Host().FindAll<IDlcProgressSaveLoader>();
}

}  // namespace dlc
