/*
 * Keeps an entry for each chat window, with its story position and the flowchart copy it runs,
 * plus the variables that the windows share. A flowchart name first becomes a copy that no window
 * owns; only after its checks does Adopt lay the stored variables over it, stop what the window
 * was running and install it. Position and flowchart are kept apart: stopping a window drops its
 * copy and leaves its position. Saving writes positions and variables but no flowchart, so a
 * restored window needs InitFlowchart to load a copy, after the variables are back.
 */
#include "dlc/managers/DlcFlowchartMgr.h"

#include "common/Funcs.h"
#include "common/PlatformTool.h"
#include "common/ResourcesPathConfig.h"
#include "dlc/commands/DlcCommandRegistry.h"
#include "dlc/commands/DlcOziraCommand.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/managers/DlcTimeMgr.h"
#include "dlc/screen/MainDlcUI.h"

namespace dlc {
namespace {

using common::Funcs::GetDlcFlowChartWindowKey;
using flowchart::Flowchart;

std::string PathOf(const std::string& flowchartName) {
    return common::ResourcesPathConfig::DlcFlowchartPathPrefix + flowchartName;
}

/// A fresh copy that belongs to no window yet. Null, with a logged error, when there is none to be had.
std::unique_ptr<Flowchart> Instantiate(const std::string& flowchartName) {
    if (!Flowchart::Exists(PathOf(flowchartName))) {
        engine::LogError("{}不存在，请检查配置！", flowchartName);  // there is no such flowchart
        return nullptr;
    }
    std::unique_ptr<Flowchart> flowchart;
    // Assigning the copy is the last step, so a failure in either call leaves the pointer null.
    // Asking for the window key here refuses a bad name before Adopt derives the key and touches a
    // window.
    engine::LogFailureOf([&] {
        GetDlcFlowChartWindowKey(flowchartName);  // refuses a name that gives no window
        flowchart = Flowchart::Load(PathOf(flowchartName), DlcCommandRegistry());
    });
    return flowchart;
}

// Null stands for a position without a command, which InstantiateFor turns into a refusal.
DlcOziraCommand* CommandAt(const Flowchart& flowchart, const FlowchartPosInfo& position) {
    return DlcOziraCommand::FirstCommandOf(flowchart.FindBlock(position.blockName), position.commandIndex);
}

/// A fresh copy that has a command at `target`.
std::unique_ptr<Flowchart> InstantiateFor(const FlowchartPosInfo& target) {
    auto flowchart = Instantiate(target.flowchartName);
    // Two cases leave here: a null copy, whose error is already logged, and a copy that has the
    // command. A copy without it is logged below and destroyed on return.
    if (!flowchart || CommandAt(*flowchart, target)) return flowchart;
    common::LogEmptyTarget(target.flowchartName, target.blockName, target.commandIndex);
    return nullptr;
}

// The bare pointer is held across the wait. ExecuteFlowChart spawns this task on the flowchart
// that owns the command, so the wait ends with that flowchart.
Task<> RunAfterFrames(int frames, DlcOziraCommand* command) {
    co_await engine::Frames(frames);
    command->ExecuteFromHere();
}

void ProvidePlatform(Flowchart& flowchart) {
    common::ProvideVariable(flowchart, "IS_MOBILE_ADAPT", common::PlatformTool::IsAndroid());
}

}  // namespace

Flowchart* DlcFlowchartMgr::LoadFlowchart(const std::string& flowchartName) {
    return Adopt(Instantiate(flowchartName));
}

DlcOziraCommand* DlcFlowchartMgr::LoadAt(const FlowchartPosInfo& target) {
    // The command is looked up before adoption, to refuse a bad target while the old flowchart
    // still runs, and again afterwards in the same copy, to return it.
    const Flowchart* flowchart = Adopt(InstantiateFor(target));
    return flowchart ? CommandAt(*flowchart, target) : nullptr;
}

bool DlcFlowchartMgr::CheckTarget(const FlowchartPosInfo& target) {
    // Loads a whole copy and drops it again. That costs a full load and logs the same errors, but
    // no window changes.
    return InstantiateFor(target) != nullptr;
}

Flowchart* DlcFlowchartMgr::Adopt(std::unique_ptr<Flowchart> flowchart) {
    if (!flowchart) return nullptr;
    UpdateVariableToFlowchart(*flowchart);
    const std::string key = GetDlcFlowChartWindowKey(flowchart->Name());
    // The old copy has to go through the full stop. Merely overwriting the pointer would skip
    // OnStopping and leave the old timer, options and input in place.
    if (FlowchartIsExecuting(key)) StopNowExecutingFlowchart(key);
    // A window that is new here gets an entry with a default position; an existing position stays
    // as it is. The returned pointer is borrowed and ends with the window's next stop or
    // replacement.
    return (windows[key].flowchart = std::move(flowchart)).get();
}

Flowchart* DlcFlowchartMgr::ExecuteFlowChart(const std::string& flowchartName, const std::string& blockName,
                                             int delayFrame, int commandIndex) {
    DlcOziraCommand* command = LoadAt({flowchartName, blockName, commandIndex});
    if (!command) return nullptr;
    // Recorded before the wait starts. With a delay of 1 and index 0, as OpenWindow passes them,
    // the position is set now and the command runs a frame later.
    command->RecordAsDestination();
    Flowchart& flowchart = command->GetFlowchart();
    flowchart.Spawn(RunAfterFrames(delayFrame, command));
    return &flowchart;
}

void DlcFlowchartMgr::StopNowExecutingFlowchart(const std::string& windowKey) {
    Window* window = windows.Find(windowKey);
    if (!window) return engine::LogWarning("正在停止一个未添加key的flowchart");  // there is no such window

    if (window->flowchart) {
        // Raised while the copy is still in place, so a handler can still reach it through
        // FlowchartIsExecuting.
        OnStopping.Raise(windowKey);
        window->flowchart->StopAllBlocks();
        engine::Destroy(std::move(window->flowchart));
    } else {
        engine::LogWarning("正在停止一个未运行的flowchart");  // it is not running
    }

    // From here on the window's screen, input and timing are reset even if no flowchart was
    // running. The recorded position is left alone.
    auto& screen = *MainDlcUI::instance;
    auto& messages = *DlcMessageMgr::instance;
    screen.ToggleTimerAni(false);
    screen.TogglePointsAni(windowKey, false);
    if (!messages.IsDead(windowKey)) screen.PcDlcUI().CloseDocument(windowKey);
    messages.CancelInput(windowKey);
    messages.SetOptionScrollerEnabled(windowKey, true);
    DlcTimeMgr::instance->ResetContinueRegister(windowKey);
}

// Null covers both an unknown window and a known one that runs nothing; HasWindow tells them
// apart.
Flowchart* DlcFlowchartMgr::FlowchartIsExecuting(std::string_view windowKey) const {
    const Window* window = windows.Find(windowKey);
    return window ? window->flowchart.get() : nullptr;
}

void DlcFlowchartMgr::InitFieldWithWindowKey(const std::string& windowKey, const std::string& firstFlowchartName,
                                             const std::string& firstBlockName) {
    if (HasWindow(windowKey)) return engine::LogError("The window {} exists already", windowKey);
    // Creating this entry is what makes HasWindow true. Its flowchart stays null until one is
    // adopted.
    windows[windowKey].position = {common::Funcs::ResetFlowchartName(firstFlowchartName), firstBlockName, 0};
}

void DlcFlowchartMgr::RecordPosition(const DlcOziraCommand& command) {
    windows[command.WindowKey()].position = FlowchartPosInfo::Of(command);
}

void DlcFlowchartMgr::RecordDestination(flowchart::Block& block, TimeSpan delay) {
    // A block without commands offers no position to record. The old position then stays, and the
    // window's continue time is set to StoryRanOut instead.
    if (DlcOziraCommand* first = DlcOziraCommand::FirstCommandOf(&block)) return first->RecordAsDestination(delay);
    const std::string key = GetDlcFlowChartWindowKey(block.GetFlowchart().Name());
    DlcTimeMgr::instance->SetCommandContinueTime(key, DlcTimeMgr::StoryRanOut);
}

std::vector<RestoredWindow> DlcFlowchartMgr::InitFlowchart(DlcProgressData& progress) {
    std::vector<RestoredWindow> restored;
    for (const auto& [key, saved] : progress.dlcChartDataDic.ToDic()) {
        // The repair works on a copy, which is then written to both the record and the window's
        // entry, so that the two agree. If loading fails, the copy comes back unchanged.
        FlowchartPosInfo position = saved->Position();
        restored.push_back(InitFlowchart(key, position));
        saved->SetPosition(position);
        windows[key].position = position;
    }
    return restored;
}

RestoredWindow DlcFlowchartMgr::InitFlowchart(const std::string& windowKey, FlowchartPosInfo& position) {
    // For the key "A" the prefix is "Dlc_A_" and the fallback "Dlc_A_1-1". A saved "Dlc_B_2-1"
    // lacks the prefix, so window A would start over at "Dlc_A_1-1".
    const std::string prefix = "Dlc_" + windowKey + "_";
    const std::string fallback = prefix + "1-1";

    FlowchartPosInfo repaired = position;
    repaired.flowchartName = common::Funcs::ResetFlowchartName(position.flowchartName);
    const bool isMissing =
        !repaired.flowchartName.starts_with(prefix) || !Flowchart::Exists(PathOf(repaired.flowchartName));
    if (isMissing) {
        engine::LogWarning("###### 读档Warning！Flowchart不存在，已重置 为{}", fallback);  // the window starts over
        repaired = FlowchartPosInfo::StartOf(fallback);
    }

    // A file that cannot be read leaves the saved story as it is, so that mending the file brings it back.
    const Flowchart* flowchart = LoadFlowchart(repaired.flowchartName);
    if (!flowchart) return {windowKey, nullptr};

    // The flowchart is settled by now; this deals with the place inside it. Only after it is the
    // caller's position overwritten, and either kind of repair marks the window as reset.
    const bool wasMoved = common::RepairPosition(*flowchart, repaired);
    position = repaired;
    return {windowKey, CommandAt(*flowchart, position), isMissing || wasMoved};
}

void DlcFlowchartMgr::SetVariableAndUpdate(const std::string& key, flowchart::Value value) {
    // Stored first, because the overlay below reads from the table. Windows without a flowchart
    // are passed over and get the value when they adopt one.
    SetVariable(key, std::move(value));
    for (const auto& [windowKey, window] : windows) {
        flowchart::Variable* variable = window.flowchart ? window.flowchart->FindVariable(key) : nullptr;
        if (variable && variable->IsPublic()) OverlayVariable(*variable);
    }
}

void DlcFlowchartMgr::UpdateDynamicVariables(Flowchart& flowchart) const {
    // The keeping variables go onto the given flowchart alone, whereas the platform variable also
    // goes onto the running copies. The argument is served separately, so it need not belong to a
    // window.
    for (const std::string& key : keepingVariableKeys) {
        if (flowchart::Variable* variable = flowchart.FindVariable(key)) OverlayVariable(*variable);
    }
    ProvidePlatform(flowchart);
    for (const auto& [key, window] : windows) {
        if (window.flowchart) ProvidePlatform(*window.flowchart);
    }
}

void DlcFlowchartMgr::Initialize(DlcProgressData& progress) {
    for (const auto& [flowchartName, blockName] : DlcGameMgr::instance->FirstExecuteFlowChartInfos()) {
        InitFieldWithWindowKey(GetDlcFlowChartWindowKey(flowchartName), flowchartName, blockName);
    }
    if (!progress.variableArrayTable.CheckValid()) return;
    // A failure here is logged and start-up goes on. Load makes the same call without this guard,
    // so there a failure reaches whoever awaits it.
    engine::LogFailureOf([&] { LoadVariables(progress.variableArrayTable); });  // nothing has checked this record
}

void DlcFlowchartMgr::Save(DlcProgressData& progress) {
    for (const auto& [key, window] : windows) progress.Window(key).SetPosition(window.position);
    progress.variableArrayTable = VariableArrayTable::From(variableDicTable);
    progress.hasGameOver = GameHasOver;
}

// The reference is used after a frame's wait, so the caller must keep the progress alive until the
// task ends.
Task<> DlcFlowchartMgr::Load(DlcProgressData& progress) {
    co_await engine::NextFrame();
    for (const auto& [key, saved] : progress.dlcChartDataDic.ToDic()) windows[key].position = saved->Position();
    LoadVariables(progress.variableArrayTable);
    GameHasOver = progress.hasGameOver;
}

void DlcFlowchartMgr::LoadVariables(const VariableArrayTable& saved) {
    // Both are replaced, not merged: values stored earlier but absent from the record are gone.
    variableDicTable = saved.ToDicTable();
    keepingVariableKeys = saved.KeepingKeys();
}

}  // namespace dlc
