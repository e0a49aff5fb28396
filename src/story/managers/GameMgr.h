#pragma once

#include <string>
#include <vector>

#include "common/SingletonMono.h"
#include "engine/Event.h"

namespace story {

class ISaveLoader;
struct PlayerData;
struct UISaveData;

/// Conducts the main story: loads or starts it, saves it, and settles the time spent in the background.
class GameMgr final : public common::SingletonMono<GameMgr> {
public:
    static constexpr std::string_view SceneName = "GameScene";

    void Fields(auto& field) {
        field("firstFlowchartName", firstFlowchartName);
        field("firstBlockName", firstBlockName);
    }

    const std::string& FirstFlowchartName() const { return firstFlowchartName; }
    const std::string& FirstBlockName() const { return firstBlockName; }

    /// No per-frame duty runs before this is true.
    bool GameLoadOver() const { return gameLoadOver; }
    /// For those duties: false also when there is no game manager.
    static bool IsLoadOver();
    /// Raised once, after the intro.
    engine::Event<> OnGameLoadOver;

    bool IsAppPause() const { return isAppPause; }

    /// Set by an ending: a reload of the scene must not write the finished story again.
    bool CancelSave() const { return cancelSave; }
    void SetCancelSave(bool value) { cancelSave = value; }

    /// Writes the settings and the story. A failure is logged, and the game goes on.
    void Save();
    void DelayToSave();
    /// A phone may end the game without notice, so there every recorded position is saved, by the end of the work at
    /// hand: with this frame's tasks or, between frames, with the next one's.
    void SaveOnPhone();
    /// Saves before the scene is reloaded.
    void OnGameQuit();

    /// Saves and reloads the scene, as a change of theme, font size or language needs.
    void RestartGame();
    /// Keeps the settings and the endings reached, and deletes the saved story.
    void ClearStory();
    /// Begins the story anew: stops the animations, clears the story and reloads the scene.
    void RestartStory();

    /// Schedules a device notification for each message that is due before the story next needs the player.
    bool SendAndroidNotification();

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    Task<> StartGame();
    void StartNewUI();
    Task<> Load(UISaveData& uiSaveData);
    Task<> StartNewGame();
    Task<> Load(PlayerData& playerData);
    Task<> SaveAndReload();

    void SaveSettings();
    void SaveStory();
    void SettleTimeInBackground();
    static void GrantCredit(TimeSpan away);
    std::vector<ISaveLoader*> SaveLoaders() const;

    std::string firstFlowchartName = "1-1";
    std::string firstBlockName = "1-1";
    bool gameLoadOver = false;
    bool cancelSave = false;
    bool isAppPause = false;
    bool isLoadingStory = false;
    bool isRestarting = false;
    bool isPhoneSaveDue = false;
    bool hasScheduledNotifications = false;
};

}  // namespace story
