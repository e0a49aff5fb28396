/*
 * Takes the main story through start, saving, pause, resume and reload. StartGame restores the
 * settings and then the story, or initializes whichever has no valid save, and only then sets
 * gameLoadOver, which the handlers for pause and quit check. Flags decide what a save may write:
 * isLoadingStory and isRestarting hold back the story while the settings are still saved. A pause
 * notes the time, schedules notifications and saves; the resume measures the absence from that
 * time, charges it to the resources and credits it to a waiting story.
 */
#include "story/managers/GameMgr.h"

#include "common/PlatformTool.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Tween.h"
#include "story/managers/AudioMgr.h"
#include "story/managers/CatchUp.h"
#include "story/managers/DataMgr.h"
#include "story/managers/DeviceNotifications.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/Forecast.h"
#include "story/managers/LocalizationMgr.h"
#include "story/managers/MessageMgr.h"
#include "story/managers/PlayerData.h"
#include "story/managers/PlayerResMgr.h"
#include "story/managers/TimeMgr.h"
#include "story/screen/MainUI.h"

namespace story {
namespace {

constexpr int FramesPerSecond = 120;
constexpr TimeSpan SaveDelay = 500ms;
/// Stands in for a pause whose beginning was not noted.
constexpr TimeSpan AssumedPause = 5min;

/// In the order in which they are restored.
std::vector<IUISaveLoader*> SettingsHolders() {
    // These three come first, in this order. The search below may find them again, and the count
    // keeps a holder from being handled twice.
    std::vector<IUISaveLoader*> holders{&*MainUI::instance, &*LocalizationMgr::instance, &*AudioMgr::instance};
    for (IUISaveLoader* controller : MainUI::instance->Host().FindAll<IUISaveLoader>()) {
        if (std::ranges::count(holders, controller) == 0) holders.push_back(controller);
    }
    return holders;
}

}  // namespace

bool GameMgr::IsLoadOver() {
    return instance && instance->gameLoadOver;
}

void GameMgr::OnStart() {
    auto& application = engine::App();
    application.vSyncCount = 0;
    application.targetFrameRate = FramesPerSecond;
    application.runInBackground = true;

    DataMgr::MigrateRawIdFiles();
    DeviceNotifications::RegisterChannel();
    // Notifications left from an earlier run are dropped, since the player is in the game now.
    DeviceNotifications::CancelAll();
    Spawn(StartGame());
}

Task<> GameMgr::StartGame() {
    UISaveData uiSaveData = DataMgr::instance->LoadUISaveData();
    PlayerData playerData = DataMgr::instance->LoadPlayerData();
    co_await engine::NextFrame();

    if (uiSaveData.IsValid) {
        co_await Load(uiSaveData);
    } else {
        StartNewUI();
    }
    if (playerData.IsValid()) {
        co_await Load(playerData);
    } else {
        co_await StartNewGame();
    }
    // RestartStory may have been called during the awaited load. The scene is then about to be
    // replaced, and this load must not count as over.
    if (isRestarting) co_return;

    // Set before the intro plays, so the per-frame duties already run during it, while subscribers
    // to the event wait for its end.
    gameLoadOver = true;
    if (common::PlatformTool::IsDesktop()) co_await MainUI::instance->PlayFadeInAniOnce();
    OnGameLoadOver.RaiseAndClear();
}

void GameMgr::StartNewUI() {
    for (IUISaveLoader* holder : SettingsHolders()) holder->Initialize(nullptr);
}

Task<> GameMgr::Load(UISaveData& uiSaveData) {
    for (IUISaveLoader* holder : SettingsHolders()) co_await holder->Load(uiSaveData);
}

Task<> GameMgr::StartNewGame() {
    // Every manager is reset before the first flowchart is executed, because its commands work on
    // their state.
    for (ISaveLoader* manager : SaveLoaders()) manager->Initialize();
    const common::FlowchartPosInfo start{firstFlowchartName, firstBlockName, 0};
    co_await FlowchartMgr::instance->ExecuteFlowChart(start, /*delayFrame=*/1);
}

Task<> GameMgr::Load(PlayerData& playerData) {
    auto& messageMgr = *MessageMgr::instance;
    // Until the catch-up is over, a save would claim the whole absence for a story that has seen only a part of it.
    isLoadingStory = true;
    for (ISaveLoader* manager : SaveLoaders()) co_await manager->Load(playerData);

    // Needs the position and variables that the managers have just loaded. If it throws,
    // isLoadingStory stays true, so SaveStory does not overwrite the saved story.
    const bool wasRepaired = FlowchartMgr::instance->InitFlowchart(playerData);
    // After a repair the old messages no longer lead up to the story's position, so they are
    // cleared instead of shown.
    wasRepaired ? playerData.messageRecord->Clear() : messageMgr.ShowRecord();
    co_await CatchUp(playerData, wasRepaired);
    messageMgr.ScrollMsgWindowToLast();

    // Must come before SaveOnPhone, which does nothing while the story is loading.
    isLoadingStory = false;
    if (!cancelSave) SaveOnPhone();
}

void GameMgr::Save() {
    // The settings go first: they hold the endings, and a story saved past an ending would never grant it again.
    SaveSettings();
    SaveStory();
}

void GameMgr::SaveSettings() {
    engine::LogFailureOf([] {
        UISaveData uiSaveData;
        for (IUISaveLoader* holder : SettingsHolders()) holder->Save(uiSaveData);
        DataMgr::instance->SaveUISaveData(uiSaveData);
    });
}

void GameMgr::SaveStory() {
    // During a restart the saved story has been deleted, and writing it here would bring it back.
    if (isLoadingStory || isRestarting) return;
    engine::LogFailureOf([this] {
        PlayerData playerData;
        for (ISaveLoader* manager : SaveLoaders()) manager->Save(playerData);
        DataMgr::instance->SavePlayerData(playerData);
    });
}

void GameMgr::DelayToSave() {
    After(SaveDelay, [this] { Save(); });
}

void GameMgr::SaveOnPhone() {
    if (!common::PlatformTool::IsAndroid() || isLoadingStory) return;
    // Commands that take no story time may record thousands of positions in a row. They share one save, written
    // once they have run, and before any frame could end without it.
    if (std::exchange(isPhoneSaveDue, true)) return;
    Defer([this] {
        isPhoneSaveDue = false;
        // The flag is read when the deferred work runs, so an ending reached after the request
        // still keeps the story from being written.
        cancelSave ? SaveSettings() : Save();
    });
}

void GameMgr::OnGameQuit() {
    // Before loading is over the managers may hold half a story, so only the settings are written.
    if (cancelSave || !gameLoadOver) return SaveSettings();
    PlayerResMgr::instance->DoOnQuit();
    Save();
}

void GameMgr::RestartGame() {
    Spawn(SaveAndReload());
}

Task<> GameMgr::SaveAndReload() {
    MainUI::instance->CancelAllAniLoop();
    co_await engine::NextFrame();
    OnGameQuit();
    engine::App().LoadScene(SceneName);
}

void GameMgr::ClearStory() {
    // The endings reached are part of the settings and have to be written before the story is
    // deleted.
    SaveSettings();
    engine::LogFailureOf(DataMgr::ClearPlayerDataForRuntime);
}

void GameMgr::RestartStory() {
    engine::Log("################重启游戏。#################");  // restarting the game
    // Set first, so that no save in the rest of this scene writes the story again. SaveSettings
    // ignores the flag, which lets ClearStory keep the settings.
    isRestarting = true;
    MainUI::instance->CancelAllAniLoop();
    engine::StopAllTweens();
    ClearStory();
    engine::App().LoadScene(SceneName);
}

void GameMgr::OnPause(bool paused) {
    if (!TimeMgr::instance) return;
    // Noted even while the game is loading, because LoadFlowchart goes by it; the rest of the
    // handler needs a loaded story.
    isAppPause = paused;
    if (!gameLoadOver) return;
    if (!paused) return SettleTimeInBackground();

    engine::Log("————————————游戏暂停, 保存数据 GamePause, saveData————————————");
    const DateTime now = engine::Now();
    TimeMgr::instance->SetLastSaveTime(now);
    engine::Log("保存暂停时间{0}", now);  // the moment of the pause
    // The forecast depends on isAppPause being set, or a jump in it would replace the running
    // flowchart. A failure is only logged, so the save below still happens.
    engine::LogFailureOf([this] { SendAndroidNotification(); });
    Save();
}

void GameMgr::SettleTimeInBackground() {
    auto& timeMgr = *TimeMgr::instance;
    const DateTime now = engine::Now();
    // DateTime::Max() means that no time was noted. Five minutes before now is used instead, which
    // makes the absence exactly five minutes.
    if (timeMgr.LastSaveTime() == DateTime::Max()) {
        engine::LogWarning("The game resumes from a pause that was not noted; it is taken to have lasted {}",
                           AssumedPause);
        timeMgr.SetLastSaveTime(now - AssumedPause);
    }
    if (hasScheduledNotifications) DeviceNotifications::CancelAll();

    engine::Log("————OnAppPause LastSaveTime{0}, NowDataTime{1}", timeMgr.LastSaveTime(), now);
    const TimeSpan away = now - timeMgr.LastSaveTime();
    // The clock may have been set back during the pause. Nothing is charged or credited then.
    if (away <= TimeSpan::Zero()) return engine::LogWarning("—————暂停恢复后的时间<=暂停退出时的时间");  // no later

    auto& resources = *PlayerResMgr::instance;
    // Has to be worked out before UpdateResWithTime charges the absence. With a pause at 22:00,
    // oxygen for two hours and a return at 06:00, the ending is told as of midnight and not of the
    // return.
    const TimeSpan oxygenLasts = resources.GetO2PercentConsumedTime(resources.O2Percent());
    resources.UpdateResWithTime(away);
    GrantCredit(away);
    FlowchartMgr::instance->CheckO2RunOut(timeMgr.LastSaveTime() + oxygenLasts);
}

/// Only a story that waits for time, and not for the player, can make use of it.
void GameMgr::GrantCredit(TimeSpan away) {
    auto& timeMgr = *TimeMgr::instance;
    if (timeMgr.WaitTimeState() == EWaitTimeState::None) return;

    // Adds to credit that is still unused: ten minutes left from one pause and thirty from the
    // next make forty.
    timeMgr.SetLeftTimeSpanInPause(timeMgr.LeftTimeSpanInPause() + away);
    engine::Log("————RegisterLeftTimeSpanInPause = {0}", timeMgr.LeftTimeSpanInPause());
    MessageMgr::instance->ScrollMsgWindowToLast();
    engine::Log("————————————游戏暂停恢复加载完成, GameResumeLoadComplete————————————");
}

void GameMgr::OnQuit() {
    if (!gameLoadOver) return;
    // A paused game was saved when the pause began, so the resources are settled and saved here
    // only when the game quits while active.
    if (!isAppPause) {
        PlayerResMgr::instance->DoOnQuit();
        Save();
    }
    DeviceNotifications::CancelAll();
}

bool GameMgr::SendAndroidNotification() {
    if (!FlowchartMgr::instance) {
        engine::Log("FlowchartMgr实例为空，无法发送通知");  // no flowchart manager
        return false;
    }
    // The result is false when no message is due before the player is needed, and
    // hasScheduledNotifications then keeps its value.
    const auto forecast = Forecast::GetAllMessageTimeToWaitUntilHalt();
    if (forecast.empty()) {
        engine::Log("MaxTime，不发送通知");  // the story waits for the player
        return false;
    }
    for (const auto& [text, dueAt] : forecast) DeviceNotifications::Schedule(text, dueAt);
    hasScheduledNotifications = true;
    return true;
}

std::vector<ISaveLoader*> GameMgr::SaveLoaders() const {
    return Host().FindAll<ISaveLoader>();
}

}  // namespace story
