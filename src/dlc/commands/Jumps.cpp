/*
 * Leads a window's story to another block, flowchart or single command. Flowchart jumps share one
 * path, Jump, for live play and catch-up: it records the position, checks the target, logs and
 * redirects. The two kinds differ only in how they name the target and what they log.
 */
#include "dlc/commands/Jumps.h"

#include "common/Funcs.h"
#include "common/ResourcesPathConfig.h"
#include "dlc/managers/DlcFlowchartMgr.h"

namespace dlc {

std::string CallBlock::GetSummary() const {
    return "【跳转到Block】" + (targetBlock ? "跳转到: " + targetBlock->Name() : "Error:未配置跳转Block！");
}

bool FlowchartJump::CheckValid() {
    return CheckFlowchartJump(*this, common::ResourcesPathConfig::DlcFlowchartPathPrefix, Target().flowchartName);
}

DlcOziraCommand* FlowchartJump::GetNextCommand() {
    return DlcFlowchartMgr::instance->LoadAt(Target());
}

void FlowchartJump::Run() {
    Jump(Playback::Live);
}

void FlowchartJump::LoadToDo(DlcLoadData& data) {
    // Set before the jump, so that Load stops here if the target is missing, instead of calling
    // GetNextCommand, which would try to load it.
    data.hasHalted = true;  // a target that exists enters the catch-up by itself
    Jump(Playback::Replayed);
}

void FlowchartJump::Jump(Playback playback) {
    // Recorded before the target is checked: when the check fails, the early return leaves the
    // window resting at this jump, with no deadline of its own.
    RegisterCommandInfo();
    if (!DlcFlowchartMgr::CheckTarget(Target())) return;
    LogJump();
    Redirect(WindowKey(), Target(), playback);
}

std::string CallFlowchart::GetSummary() const {
    const std::string where = flowchartName.empty() ? "Error:配置有误，未配置FlowchartName" : flowchartName;
    return "<color=white>【跳转到Flowchart】" + where + "</color>";
}

void CallFlowchart::LogJump() const {
    engine::Log("跳转到：{}", flowchartName);
}

std::string CallCommand::GetSummary() const {
    // These names refer to the fields of the member; nothing is copied.
    const auto& [flowchartName, blockName, commandIndex] = target;
    const std::string where = flowchartName.empty() || blockName.empty()
                                  ? "Error:配置有误，未配置FlowchartName或BlockName"
                                  : fmt::format("{},{},command:{}", flowchartName, blockName, commandIndex);
    return "<color=white>【跳转到Command】" + where + "</color>";
}

void CallCommand::LogJump() const {
    engine::Log("跳转到：{0},{1},commandIndex:{2}", target.flowchartName, target.blockName, target.commandIndex);
    // A target of another window is only reported. Jump still redirects afterwards, under the key
    // of this command's own window.
    if (common::Funcs::GetDlcFlowChartWindowKey(target.flowchartName) == WindowKey()) return;
    engine::LogError("配置有错，CallCommand只能选择自己类型的Flowchart {0}{1},commandIndex:{2}", GetFlowchart().Name(),
                     ParentBlock().Name(), CommandIndex());  // the target is another window's
}

}  // namespace dlc
