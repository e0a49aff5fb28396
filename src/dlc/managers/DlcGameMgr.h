#pragma once

#include <map>
#include <optional>

#include "common/DlcDataAssets.h"
#include "common/SingletonMono.h"
#include "dlc/managers/DlcPermanentData.h"
#include "dlc/managers/DlcProgressData.h"
#include "engine/Event.h"

namespace dlc {

class DlcCatchUp;
struct RestoredWindow;

/// Conducts the second story: starts it anew or from its saves, opens its windows, and saves it.
class DlcGameMgr final : public common::SingletonMono<DlcGameMgr> {
public:
    static constexpr std::string_view SceneName = "DLCGameScene";

    /// Without a data asset of the scene's own, "DlcGameMgrData" serves.
    void Fields(auto& field) { field("dlcGameMgrData", dlcGameMgrData); }

    /// Start-up has finished. The per-frame duties wait for it.
    bool GameLoadOver() const { return gameLoadOver; }
    engine::Event<> OnGameLoadOver;

    /// Whether waits and delayed changes are served. A saved story does not stop for the intro: its characters type
    /// on behind it, and would overtake whatever fell due meanwhile.
    bool KeepsTime() const { return gameLoadOver || hasCaughtUp; }

    /// The window that is shown.
    std::optional<std::string> NowKey;

    // The data asset.

    std::vector<common::ExecuteFlowChartInfo> FirstExecuteFlowChartInfos() const;
    std::vector<std::string> InitialWindowKeyList() const;
    std::vector<std::string> GroupWindowKeyList() const;
    std::vector<common::ExecuteFlowChartInfoWithWindowKey> SearchExecuteFlowChartInfos() const;

    /// From search code to window key, and back. A window's code is its index word.
    std::map<std::string, std::string, std::less<>> RandomToWindowKeyDic;
    std::map<std::string, std::string, std::less<>> WindowToRandomKeyDic;

    // Windows. One that exists already, or whose flowchart or block does not, is a logged error and gives false.

    /// Creates the window that the flowchart is named for, and runs the block one frame later. It is a document
    /// window when either `asTextFile` or the name says so.
    bool OpenWindow(const std::string& flowchartName, const std::string& blockName, bool asTextFile = false);
    /// Only creates it.
    bool CreateWindow(const std::string& flowchartName, const std::string& blockName, bool asTextFile = false);
    static bool IsTextFile(std::string_view flowchartName);

    // Saving. A save that is asked for before the windows have been restored and caught up is made then.

    /// Throws when a file cannot be written.
    void Save();
    void NowToSave() { Save(); }
    /// Saves half a second from now.
    void DelayToSave();
    void OnFocusChangedMobile(bool isFocus);
    void OnGameQuit();
    /// Suppresses the saves on losing the focus, on quitting and in `RestartGame`.
    bool CancelSave = false;

    /// Saves, and loads the scene again.
    void RestartGame();
    /// Deletes the progress, saves no more, and loads the scene again.
    void StartStoryOver();

    static void StartService();
    static void StopService();

    // For commands that are being replayed.

    /// The replay clock during the catch-up, and otherwise now.
    DateTime StoryTime() const;
    void RegisterSetVariableDalyActionInLoad(TimeSpan toWait, std::string key, flowchart::Value value);
    /// The window that the flowchart is named for goes on from there at the replay clock, whatever it was doing.
    void AddLoadingFlowchart(const std::string& flowchartName, const std::string& blockName);
    void ModifyLoadingFlowchartAndLoadInfo(const common::FlowchartPosInfo& target);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override { OnFocusChangedMobile(focused); }
    void OnQuit() override { OnGameQuit(); }

    void InitWindowRandomKeyDic();
    Task<> StartGame();
    void StartNewDlcPermanent();
    Task<> Load(DlcPermanentData& settings);
    Task<> StartNewProgress(DlcProgressData& progress);
    Task<> Load(DlcProgressData& progress);
    void CatchUp(const DlcProgressData& progress, const std::vector<RestoredWindow>& windows);
    void StopCatchUp();
    Task<> SaveAndReload();
    std::vector<IDlcProgressSaveLoader*> ProgressSavers() const;

    enum class Progress { Loading, Playing, Deleted };

    std::shared_ptr<const common::DlcGameMgrData> dlcGameMgrData;
    bool gameLoadOver = false;
    bool hasCaughtUp = false;
    Progress progressState = Progress::Loading;
    bool isSavePending = false;
    std::int64_t frameOfLastSaveRequest = -1;
    int requestsInThatFrame = 0;
    engine::Handle<DlcCatchUp> catchUp;
};

}  // namespace dlc
