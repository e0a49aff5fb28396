/*
 * Brings the game from the scene's start to live play as one coroutine. `StartGame` reads both
 * records, then loads each or starts it anew, and only at the end marks loading as over. A saved
 * story is rebuilt in steps: window UIs, the managers' own shares, flowcharts, message history,
 * and then a replay of the time between the save and now. During the replay, delays are counted
 * from the replay's clock instead of the real one. The replay can delete the progress, so its
 * state is tested again before play begins.
 */
#include "common/Funcs.h"
#include "common/INotifications.h"
#include "common/PlatformTool.h"
#include "dlc/managers/DlcAudioMgr.h"
#include "dlc/managers/DlcCatchUp.h"
#include "dlc/managers/DlcDataMgr.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcLocalizationMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/managers/DlcTimeMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "dlc/screen/PCDlcUIController.h"
#include "engine/Application.h"
#include "engine/Clock.h"

// How `DlcGameMgr` gets from the start of its scene to a story that runs live.

namespace dlc {
namespace {

using common::PlatformTool::IsDesktop;

constexpr int FramesPerSecond = 120;

/// Where the replay begins. A phone replays no time: only what has fallen due goes on.
DateTime ReplayStart(const DlcProgressData& progress, DateTime now) {
    // For a game saved at 10:00 and loaded at 12:00, the replay covers 10:00 to 12:00 here, but on
    // Android it begins and ends at 12:00.
    if (!common::PlatformTool::IsAndroid()) return DateTime::Parse(progress.latestSaveTime);
    engine::Log("-----------读档：当前为Mobile版本，已将latestSaveTime重置为当前时间---------");
    return now;
}

/// A window that the search opened as a document is one, whatever its flowchart is called.
bool WasFoundAsDocument(const DlcProgressData& progress, const std::string& key) {
    // The closing underscore keeps the key `Ann` from matching a flowchart that begins with
    // `Dlc_Anna_`.
    const std::string prefix = "Dlc_" + key + "_";
    const auto isOfThisWindow = [&](const common::SearchTextFileIndexer& document) {
        return document.flowchartName.starts_with(prefix);
    };
    return std::ranges::count(progress.windowKeyCameFromSearch, key) > 0 &&
           std::ranges::any_of(DlcMessageMgr::instance->SearchTextFileIndexersList(), isOfThisWindow);
}

/// A window whose position had to be repaired starts without its history.
void ShowHistory(const RestoredWindow& window) {
    auto& messages = *DlcMessageMgr::instance;
    window.wasReset ? messages.ClearOneWindowMessages(window.key) : messages.ShowRecord(window.key);
}

}  // namespace

void DlcGameMgr::OnStart() {
    auto& app = engine::App();
    app.vSyncCount = 0;
    app.targetFrameRate = FramesPerSecond;
    app.runInBackground = true;
    common::INotifications::Instance().RemoveAllNotifications();
    InitWindowRandomKeyDic();
    Spawn(StartGame());
}

Task<> DlcGameMgr::StartGame() {
    auto& screen = *MainDlcUI::instance;
    co_await screen.LoadPlayerAvatar();
    // Both records live in this coroutine's frame, which keeps them alive for the loaders that
    // take them by reference across their waits.
    DlcPermanentData settings = DlcDataMgr::LoadPermanentData();
    DlcProgressData progress = DlcDataMgr::LoadProgressData();
    co_await engine::NextFrame();

    // The two records are judged apart, so a new story can start with the player's old settings.
    if (settings.IsValid) {
        co_await Load(settings);
    } else {
        StartNewDlcPermanent();
    }
    if (progress.IsValid()) {
        co_await Load(progress);
    } else {
        co_await StartNewProgress(progress);
    }
    if (progressState == Progress::Deleted) co_return;

    // The loop runs over a copy, so a change to `TopWindowKeys` while windows are being raised
    // cannot upset it.
    const std::vector<std::string> pinned = screen.TopWindowKeys;
    for (const std::string& key : pinned) screen.RiseToCharacterBtnTop(key);
    progressState = Progress::Playing;
    if (isSavePending) engine::LogFailureOf([this] { Save(); });

    if (IsDesktop()) co_await screen.PlayFadeInAniOnce();
    // The flag is set before the event is raised, so handlers already see a loaded game. On a
    // desktop both wait for the fade-in to end.
    gameLoadOver = true;
    OnGameLoadOver.RaiseAndClear();
}

void DlcGameMgr::StartNewDlcPermanent() {
    DlcLocalizationMgr::instance->Initialize();
    DlcAudioMgr::instance->Initialize();
    if (IsDesktop()) MainDlcUI::instance->PcDlcUI().Initialize();
}

Task<> DlcGameMgr::Load(DlcPermanentData& settings) {
    co_await DlcLocalizationMgr::instance->Load(settings);
    co_await DlcAudioMgr::instance->Load(settings);
    if (IsDesktop()) co_await MainDlcUI::instance->PcDlcUI().Load(settings);
}

Task<> DlcGameMgr::StartNewProgress(DlcProgressData& progress) {
    // The windows' UIs come first, then the managers' state, and the flowcharts last, so that a
    // story's first command finds both in place.
    const auto firsts = FirstExecuteFlowChartInfos();
    for (const auto& first : firsts) {
        const std::string key = common::Funcs::GetDlcFlowChartWindowKey(first.flowchartName);
        MainDlcUI::instance->PcDlcUI().CreateNewWindowUI(key, IsTextFile(first.flowchartName));
    }
    for (IDlcProgressSaveLoader* saver : ProgressSavers()) saver->Initialize(progress);

    // One frame after another, but all on their way from now, so that an earlier one can redirect a later one.
    int frames = 0;
    for (const auto& first : firsts) {
        DlcFlowchartMgr::instance->ExecuteFlowChart(first.flowchartName, first.blockName, ++frames, 0);
    }
    // Waits out the longest delay handed out above: three flowcharts start after 1, 2 and 3
    // frames, and this waits 3.
    co_await engine::Frames(frames);
}

Task<> DlcGameMgr::Load(DlcProgressData& progress) {
    if (!progress.IsValid()) {
        engine::LogError("游戏加载，但存档中没有WindowKey");  // the record has no window
        co_return;
    }
    for (const auto& [key, saved] : progress.dlcChartDataDic.ToDic()) {
        const bool isTextFile = IsTextFile(saved->flowchartPrefabName) || WasFoundAsDocument(progress, key);
        MainDlcUI::instance->PcDlcUI().CreateNewWindowUI(key, isTextFile);
    }
    // Each loader finishes before the next one starts, so the order of `ProgressSavers` matters.
    // By the time the flowcharts are set up below, `DlcTimeMgr` holds the saved deadlines again.
    for (IDlcProgressSaveLoader* saver : ProgressSavers()) co_await saver->Load(progress);

    const auto windows = DlcFlowchartMgr::instance->InitFlowchart(progress);
    for (const RestoredWindow& window : windows) ShowHistory(window);
    CatchUp(progress, DlcCatchUp::LoadLastFlowcharts(windows));
    // Scrolling is left until the replay is done, so that the messages it adds are counted too,
    // and it is not awaited.
    for (const RestoredWindow& window : windows) Spawn(DlcMessageMgr::instance->ScrollMsgWindowToLast(window.key));
}

void DlcGameMgr::CatchUp(const DlcProgressData& progress, const std::vector<RestoredWindow>& windows) {
    // `LoadLastFlowcharts` has already run as an argument of this call, and the progress may have
    // been deleted by then.
    if (progressState == Progress::Deleted) return;
    // The time is read once, so the start and the end of the replay agree where no time is
    // replayed.
    const DateTime now = engine::Now();
    DlcCatchUp replay{progress, ReplayStart(progress, now), now};
    catchUp = replay;
    for (const RestoredWindow& window : windows) replay.AddSaved(window);
    replay.HandleFlowchartsLoad();
    hasCaughtUp = true;
}

void DlcGameMgr::StopCatchUp() {
    if (catchUp) catchUp->MarkGone();
}

DateTime DlcGameMgr::StoryTime() const {
    return catchUp ? catchUp->Clock() : engine::Now();
}

void DlcGameMgr::RegisterSetVariableDalyActionInLoad(TimeSpan toWait, std::string key, flowchart::Value value) {
    // The delay counts from the story's moment: ten minutes asked for at 14:00 on the replay's
    // clock fall due at 14:10, even if it is really 18:00. A catch-up must exist, as this does not
    // test for one.
    DlcTimeMgr::instance->RegisterCommandToSetVariable(std::move(key), std::move(value), catchUp->Clock() + toWait);
}

void DlcGameMgr::AddLoadingFlowchart(const std::string& flowchartName, const std::string& blockName) {
    // Index 0 enters the block at its first command.
    catchUp->AddAt({flowchartName, blockName, 0});
}

void DlcGameMgr::ModifyLoadingFlowchartAndLoadInfo(const FlowchartPosInfo& target) {
    const std::string key = common::Funcs::GetDlcFlowChartWindowKey(target.flowchartName);
    // A missing window is only logged; the target is added all the same.
    if (!catchUp->Find(key)) engine::Log("找不到对应的流程：{}", key);  // the window had left the catch-up
    catchUp->AddAt(target);
}

}  // namespace dlc
