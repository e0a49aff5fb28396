#pragma once

#include <memory>

#include "common/SingletonMono.h"
#include "dlc/managers/DlcProgressData.h"
#include "engine/Event.h"
#include "flowchart/Flowchart.h"

namespace dlc {

class DlcOziraCommand;
using common::FlowchartPosInfo;

/// A saved window whose flowchart has been loaded again.
struct RestoredWindow {
    std::string key;
    /// Where its story goes on. None when its flowchart cannot be had.
    engine::Handle<DlcOziraCommand> command;
    /// Its saved position no longer exists.
    bool wasReset = false;
};

/// Owns every window's running flowchart and story position, and the variables that all windows share.
class DlcFlowchartMgr final : public common::SingletonMono<DlcFlowchartMgr>, public IDlcProgressSaveLoader {
public:
    // Flowcharts. Whatever cannot be loaded is a logged error, gives null, and changes nothing.

    /// Makes a fresh copy the running flowchart of the window that it is named for.
    flowchart::Flowchart* LoadFlowchart(const std::string& flowchartName);
    /// The same for the flowchart of `target`, giving the command there.
    DlcOziraCommand* LoadAt(const FlowchartPosInfo& target);
    /// Whether `LoadAt` would succeed.
    static bool CheckTarget(const FlowchartPosInfo& target);

    /// Runs the block from that command after `delayFrame` frames. The flowchart and the position are the window's at
    /// once, so that a save or a redirect in between finds the window where it is going.
    flowchart::Flowchart* ExecuteFlowChart(const std::string& flowchartName, const std::string& blockName,
                                           int delayFrame, int commandIndex);

    /// Ends the window's flowchart with its wait, delays, options and open input. Only a dead window keeps its
    /// document.
    void StopNowExecutingFlowchart(const std::string& windowKey);
    /// Raised with the window's key just before that.
    engine::Event<const std::string&> OnStopping;

    /// The window's running flowchart, or null.
    flowchart::Flowchart* FlowchartIsExecuting(std::string_view windowKey) const;

    // Positions.

    bool HasWindow(std::string_view windowKey) const { return windows.Find(windowKey) != nullptr; }
    void InitFieldWithWindowKey(const std::string& windowKey, const std::string& firstFlowchartName,
                                const std::string& firstBlockName);
    void RecordPosition(const DlcOziraCommand& command);

    /// The block is going to be started after `delay`: its first command is the position from now on.
    static void RecordDestination(flowchart::Block& block, TimeSpan delay);

    /// Loads every saved window's flowchart, and repairs in the record the positions that no longer exist.
    std::vector<RestoredWindow> InitFlowchart(DlcProgressData& progress);
    RestoredWindow InitFlowchart(const std::string& windowKey, FlowchartPosInfo& position);

    // Variables.

    const VariableDicTable& Variables() const { return variableDicTable; }
    const std::vector<std::string>& KeepingVariableKeys() const { return keepingVariableKeys; }

    void SetVariable(const std::string& key, flowchart::Value value) { variableDicTable.Store(key, std::move(value)); }
    void SetVariable(const flowchart::Variable& variable) { variableDicTable.Store(variable); }
    /// Stores the value and hands it to every running flowchart.
    void SetVariableAndUpdate(const std::string& key, flowchart::Value value);
    void UpdateVariableToFlowchart(flowchart::Flowchart& flowchart) const { variableDicTable.OverlayOn(flowchart); }
    void OverlayVariable(flowchart::Variable& variable) const { variableDicTable.Overlay(variable); }
    /// Refreshes the platform variable and the keeping variables, before conditions are evaluated.
    void UpdateDynamicVariables(flowchart::Flowchart& flowchart) const;

    void Initialize(DlcProgressData& progress) override;
    void Save(DlcProgressData& progress) override;
    Task<> Load(DlcProgressData& progress) override;

    bool GameHasOver = false;

private:
    struct Window {
        FlowchartPosInfo position;
        std::unique_ptr<flowchart::Flowchart> flowchart;
    };

    flowchart::Flowchart* Adopt(std::unique_ptr<flowchart::Flowchart> flowchart);
    void LoadVariables(const VariableArrayTable& saved);

    WindowTable<Window> windows;
    VariableDicTable variableDicTable;
    std::vector<std::string> keepingVariableKeys;
};

}  // namespace dlc
