#pragma once

#include <memory>
#include <vector>

#include "common/SingletonMono.h"
#include "common/commands/FlowchartPosInfo.h"
#include "common/commands/VariableTables.h"
#include "flowchart/Flowchart.h"
#include "story/managers/ISaveLoader.h"

namespace story {

class OziraCommand;
struct LoadData;

/// How far the command at the story position has come. A save is true at any frame because the position always
/// names a command whose effect is still to come, or says that it is over.
enum class EProgress {
    /// It has not acted yet, or it waits.
    Pending,
    /// It heads a group of options, which keeps the position while the block runs on through the group.
    Offering,
    Finished,
};

/// Owns the running flowchart, the story position and the variables that outlast a flowchart.
class FlowchartMgr final : public common::SingletonMono<FlowchartMgr>, public ISaveLoader {
public:
    /// Between leaving one flowchart and starting the next.
    static constexpr int SwitchFrames = 2;

    FlowchartMgr();

    flowchart::Flowchart* FlowchartIsExecuting() const { return flowchartIsExecuting.get(); }

    /// Records the destination, waits, and then runs it in place of the running flowchart. A destination that does
    /// not exist is a logged error, and the position stays where it was.
    Task<flowchart::Flowchart*> ExecuteFlowChart(common::FlowchartPosInfo destination, int delayFrame);
    /// Stops the running flowchart, and starts `ExecuteFlowChart` without awaiting it.
    void SwitchTo(common::FlowchartPosInfo destination, int delayFrame);
    void InterruptToLoadNewFlowchart(const std::string& flowchartName, const std::string& blockName);

    /// False, with a logged error, when the story has no command at that place.
    bool CanRun(const common::FlowchartPosInfo& place) const;
    /// `LoadFlowchart`, and then the command at that place. None is a logged error.
    OziraCommand* LoadCommand(const common::FlowchartPosInfo& place);

    /// A fresh copy, which replaces the running flowchart. While the application is paused it is only a copy to look
    /// at, and lasts until `DropForecastCopies`. Null, with a logged error, when it is missing or unreadable.
    flowchart::Flowchart* LoadFlowchart(std::string_view flowchartName);
    void DropForecastCopies();

    void StopNowExecutingFlowchart(bool isResetContinueRegister);
    void StopNowExecutingFlowchartWithNotDestroy();

    /// Loads the saved flowchart and repairs a saved position that no longer exists. Answers whether it did.
    /// Throws when the flowchart cannot be read: mending the file must bring the story back.
    bool InitFlowchart(PlayerData& playerData);

    // The story position.

    const std::string& NowFlowchartName() const { return position.flowchartName; }
    const std::string& NowBlockName() const { return position.blockName; }
    int NowCommandIndex() const { return position.commandIndex; }
    common::FlowchartPosInfo GetNowFlowchartPosInfo() const { return position; }
    /// The command at the position, and its block. Null once its flowchart has been stopped.
    OziraCommand* CommandIsExecuting() const { return commandIsExecuting.Get(); }
    flowchart::Block* BlockIsExecuting() const;
    EProgress Progress() const { return progress; }
    void RecordPosition(OziraCommand& command, EProgress newProgress);

    // The end of the story.

    /// After an ending, after the oxygen ran out, and in the daily mode: oxygen no longer matters.
    bool GameHasOver() const { return gameHasOver; }
    void SetGameHasOver(bool value) { gameHasOver = value; }
    const std::string& O2RunOutFlowchartName() const { return o2RunOutFlowchartName; }
    void SetO2RunOutFlowchartName(std::string name) { o2RunOutFlowchartName = std::move(name); }

    /// Starts the run-out ending, as of the moment given, if there is no oxygen left.
    void CheckO2RunOut(DateTime lastedUntil);
    /// Sends the catch-up to the run-out ending when the saved oxygen did not last until now, and answers whether it
    /// did. Without a record, it goes by the oxygen that there is now.
    bool LoadCheckSpecialEnd(LoadData& loadData, const PlayerData& playerData);
    bool LoadCheckSpecialEnd(LoadData& loadData);

    // Variables.

    const common::VariableDicTable& VariableDicTable() const { return variableDicTable; }
    void SetVariable(const flowchart::Variable& variable);
    void SetVariable(const std::string& key, const flowchart::Value& value);
    void OverlayVariable(flowchart::Variable& variable) const;
    /// Writes what the program tells the story (switches, endings, oxygen, platform) into the flowchart's variables.
    static void UpdateDynamicVariables(flowchart::Flowchart& flowchart);

    void Initialize() override;
    void Save(PlayerData& playerData) override;
    Task<> Load(PlayerData& playerData) override;

private:
    bool OxygenHasRunOut() const;
    void OnUpdate() override;

    Task<> ExecuteAndForget(common::FlowchartPosInfo destination, int delayFrame);
    bool RunOutInCatchUp(LoadData& loadData, float o2Percent);
    void WritePosition(PlayerData& playerData) const;

    /// Throws when it is missing or unreadable.
    std::unique_ptr<flowchart::Flowchart> Instantiate(std::string_view flowchartName) const;
    std::unique_ptr<flowchart::Flowchart> TryInstantiate(std::string_view flowchartName) const;
    flowchart::Flowchart* MakeRunning(std::unique_ptr<flowchart::Flowchart> flowchart);

    std::unique_ptr<flowchart::Flowchart> flowchartIsExecuting;
    /// In the frames between two flowcharts.
    std::unique_ptr<flowchart::Flowchart> nextFlowchart;
    std::vector<std::unique_ptr<flowchart::Flowchart>> forecastCopies;

    common::FlowchartPosInfo position;
    EProgress progress = EProgress::Pending;
    engine::Handle<OziraCommand> commandIsExecuting;

    bool gameHasOver = false;
    std::string o2RunOutFlowchartName;
    common::VariableDicTable variableDicTable;
};

}  // namespace story
