/*
 * Lets one window's story open, end or redirect another. Opening and redirecting have separate
 * paths for live play and for the catch-up, where opening creates the window and enters its
 * flowchart in the replay. Ending a window has no replay version of its own here.
 */
#include "dlc/commands/WindowCommands.h"

#include "dlc/managers/DlcFlowchartMgr.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/managers/DlcTimeMgr.h"

namespace dlc {
namespace {

const std::string NoTarget = "<color=red>Error:配置有误，targetFlowchartName或targetBlockName为空</color>";
// Plain text, unlike NoTarget, which brings its own colour tags; a caller that wants this in red
// has to wrap it.
const std::string NoWindow = "Error:配置有误，windowKeyOfStopping不能为空。";

}  // namespace

void StartAnCharacterChart::Fields(flowchart::FieldReader& field) {
    field("targetFlowchartName", targetFlowchartName);
    field("targetBlockName", targetBlockName);
}

std::string StartAnCharacterChart::GetSummary() const {
    const bool lacksTarget = targetFlowchartName.empty() || targetBlockName.empty();
    return "【开启新角色的对话】" + (lacksTarget ? NoTarget : "目标Flowchart名字为" + targetFlowchartName);
}

void StartAnCharacterChart::Apply() {
    DlcGameMgr::instance->OpenWindow(targetFlowchartName, targetBlockName);
}

void StartAnCharacterChart::ApplyInReplay() {
    auto& game = *DlcGameMgr::instance;
    // When CreateWindow returns false, no flowchart is added to the replay.
    if (!game.CreateWindow(targetFlowchartName, targetBlockName)) return;
    game.AddLoadingFlowchart(targetFlowchartName, targetBlockName);
}

std::string InterruptCharacterChart::GetSummary() const {
    const std::string which = windowKeyOfStopping.empty() ? NoWindow : "windowKeyOfStopping为：" + windowKeyOfStopping;
    return "【中止某Flowchart对话】" + which;
}

// A wait runs to its end, and nothing follows it. Anything else stops here and now: left to its next step, the window
// would go on offering or doing what it no longer does after a reopening.
void InterruptCharacterChart::Apply() {
    // The mark comes before CheckIsDead, which relies on it to stop the window.
    DlcMessageMgr::instance->MarkDead(windowKeyOfStopping);
    if (!DlcTimeMgr::instance->RestsAtWait(windowKeyOfStopping)) CheckIsDead(windowKeyOfStopping);
}

void InterruptChartAndCallCommand::Fields(flowchart::FieldReader& field) {
    field("windowKeyOfStopping", windowKeyOfStopping);
    target.Fields(field);
}

std::string InterruptChartAndCallCommand::GetSummary() const {
    if (windowKeyOfStopping.empty()) return "【中止并跳转】<color=red>" + NoWindow + "</color>";
    if (target.flowchartName.empty() || target.blockName.empty()) return "【中止并跳转】" + NoTarget;
    return fmt::format(
        "【中止并跳转】windowKeyOfStopping为：{0}，flowchartName为：{1}，blockName为：{2}， commandIndex为：{3}",
        windowKeyOfStopping, target.flowchartName, target.blockName, target.commandIndex);
}

void InterruptChartAndCallCommand::Interrupt(Playback playback) const {
    // This tests the window being interrupted. The target may belong to a different window, whose
    // death Redirect tests itself.
    if (!DlcFlowchartMgr::instance->HasWindow(windowKeyOfStopping) || IsDead(windowKeyOfStopping)) return;
    // Redirect needs a target that exists. Since the check comes before anything is stopped, a bad
    // target leaves the interrupted window running as it was.
    if (DlcFlowchartMgr::CheckTarget(target)) Redirect(windowKeyOfStopping, target, playback);
}

}  // namespace dlc
