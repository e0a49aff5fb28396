/*
 * Moves a window's story to another position: it closes off the calling window first if the target
 * belongs to a different one, then hands the target to the replay or to the live executor.
 */
#include "dlc/commands/Redirect.h"

#include "common/Funcs.h"
#include "dlc/commands/DlcOziraCommand.h"
#include "dlc/managers/DlcFlowchartMgr.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcTimeMgr.h"

namespace dlc {
namespace {

constexpr int RedirectFrames = 2;

}  // namespace

void Redirect(const std::string& windowKey, const FlowchartPosInfo& target, Playback playback) {
    auto& game = *DlcGameMgr::instance;
    auto& flowcharts = *DlcFlowchartMgr::instance;

    const std::string targetKey = common::Funcs::GetDlcFlowChartWindowKey(target.flowchartName);
    if (targetKey != windowKey) {
        flowcharts.StopNowExecutingFlowchart(windowKey);
        // DlcCatchUp::LoadLastFlowcharts drops a window with this mark, so a reload doesn't resume
        // the abandoned command.
        DlcTimeMgr::instance->SetCommandContinueTime(windowKey, DlcTimeMgr::StoryRanOut);
        if (!flowcharts.HasWindow(targetKey)) game.CreateWindow(target.flowchartName, target.blockName);
        // The target's window may have been open and dead already; the calling window has then
        // ended, but nothing starts.
        if (DlcOziraCommand::IsDead(targetKey)) return;
    }

    if (playback == Playback::Replayed) return game.ModifyLoadingFlowchartAndLoadInfo(target);
    flowcharts.ExecuteFlowChart(target.flowchartName, target.blockName, RedirectFrames, target.commandIndex);
}

}  // namespace dlc
