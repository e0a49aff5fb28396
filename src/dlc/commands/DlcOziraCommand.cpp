/*
 * Runs a story command in two ways. Live, OnEnter brings the enclosing structures up to date and
 * calls Run, and Continue or GoOn leads on to the next command. In the catch-up, Load walks a
 * window's commands and lets Replay apply them, with DlcLoadData carrying the current command and
 * the time passed. Both ways record their place through RegisterCommandInfo, under the key that
 * WindowKey derives from the flowchart's name, so that the next start can pick the window up
 * there.
 */
#include "dlc/commands/DlcOziraCommand.h"

#include <algorithm>

#include "common/Funcs.h"
#include "common/PlatformTool.h"
#include "common/commands/CatchUpLog.h"
#include "dlc/managers/DlcFlowchartMgr.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/managers/DlcTimeMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "engine/Clock.h"

namespace dlc {

using common::ECommandRole;
namespace CatchUpLog = common::CatchUpLog;

const std::string& DlcOziraCommand::WindowKey() const {
    if (windowKey.empty()) windowKey = common::Funcs::GetDlcFlowChartWindowKey(GetFlowchart().Name());
    return windowKey;
}

void DlcOziraCommand::OnEnter() {
    UpdateStructs();
    Run();
}

// Does nothing once the command is no longer executing, for example because its own effect stopped
// it. GoOn leaves this test out, since it must also work for a command that was never entered.
void DlcOziraCommand::Continue() {
    if (IsExecuting()) GoOn();
}

void DlcOziraCommand::GoOn() {
    if (!IsGone() && !CheckIsDead(WindowKey())) JumpTo(QuietNext());
}

void DlcOziraCommand::ExecuteFromNext() {
    // The death check comes first, so that a dead window keeps its recorded position instead of
    // being marked as run out.
    if (CheckIsDead(WindowKey())) return;
    if (IsLast()) OnBlockRunOut();  // unless the command leads elsewhere, which then records its own position
    TwinCommand::ExecuteFromNext();
}

void DlcOziraCommand::OnBlockRunOut() {
    RegisterCommandInfo(DlcTimeMgr::StoryRanOut);
}

// Position and deadline are always written together, because a position with another command's
// deadline would be caught up wrongly. Without an argument the deadline is DateTime::Max.
void DlcOziraCommand::RegisterCommandInfo(DateTime deadline) {
    DlcFlowchartMgr::instance->RecordPosition(*this);
    DlcTimeMgr::instance->SetCommandContinueTime(WindowKey(), deadline);
    if (common::PlatformTool::IsAndroid()) DlcGameMgr::instance->DelayToSave();
}

void DlcOziraCommand::RecordAsDestination(TimeSpan delay) {
    // With a delay of 2 s and a command of 3 s, the deadline is 5 s from now.
    RegisterCommandInfo(engine::Now() + delay + GetOverallTimeConsumed());
    Announce();
}

bool DlcOziraCommand::IsDead(const std::string& windowKey) {
    return DlcMessageMgr::instance->IsDead(windowKey);
}

bool DlcOziraCommand::CheckIsDead(const std::string& windowKey) {
    if (!IsDead(windowKey)) return false;
    auto& flowcharts = *DlcFlowchartMgr::instance;
    if (flowcharts.FlowchartIsExecuting(windowKey)) flowcharts.StopNowExecutingFlowchart(windowKey);
    MainDlcUI::instance->ToggleTimerAni(true);
    return true;
}

void DlcOziraCommand::RefreshDynamicVariables() {
    DlcFlowchartMgr::instance->UpdateDynamicVariables(GetFlowchart());
}

void DlcOziraCommand::UpdateStructs() {
    UpdateIfStruct();
    UpdateWaitTimeForConditionStruct();
}

const WaitTimeForConditionStruct& DlcOziraCommand::UpdateWaitTimeForConditionStruct() {
    WaitTimeForConditionStruct& place = waitTimeForConditionStruct;
    // Cleared first, so that no pointer survives from an earlier call. If only the opener is
    // found, IsInside stays false although EvaluateCondition can still ask the opener.
    place.InitToZero();
    place.WaitTimeForConditionCommand = FindOpener(ECommandRole::ConditionWait);
    if (!place.WaitTimeForConditionCommand) return place;

    place.EndWaitTimeForConditionCommand = FindCloser(ECommandRole::EndConditionWait);
    if (place.EndWaitTimeForConditionCommand) {
        place.pos = WaitTimeForConditionStruct::PosInWaitTimeForCondition::InIf;
    } else {
        engine::LogError(  // the wait has no end marker
            "UpdateWaitTimeForConditionStruct过程中：{0}拥有对应WaitTimeForCondition但并无EndWaitTimeForCondition！"
            "请检查配置！",
            TypeName());
    }
    return place;
}

void DlcOziraCommand::PrepareLoad(DlcLoadData& data) {
    if (AsksThePlayer() && !data.isRead) UpdateWaitTimeForConditionStruct();
}

// For a covered wait, two instant commands and another wait, the walk replays the first three and
// returns false with newCommand at the last. False with a null newCommand means that the walk has
// ended for this window.
bool DlcOziraCommand::Load(DlcLoadData& data, flowchart::LoopGuard& loopGuard) {
    for (bool isFirst = true;; isFirst = false) {
        DlcOziraCommand& command = *data.newCommand;
        const EDlcCommandType type = command.GetCommandType();
        if (type == EDlcCommandType::TakeTime && !isFirst) return false;  // another window may come first
        if (type == EDlcCommandType::TakeTime && !data.IsCovered()) {
            CatchUpLog::TimeNotCovered(command, data.LeftTimeSpan(), command.GetOverallTimeConsumed());
            return true;
        }
        // Instant commands that lead back to each other would keep this loop running forever. The
        // guard is renewed before leaving, so that this walk does not count against the next.
        if (!loopGuard.Allows(command)) {
            loopGuard = {};
            break;
        }

        command.Replay(data, type);
        if (command.IsGone()) break;  // it has stopped its own window, or sent it elsewhere
        // Tested after IsGone, because a flowchart jump sets hasHalted in both cases: a window
        // that has left must not be re-armed here, while one whose target is missing rests at the
        // jump.
        if (data.hasHalted) return true;

        DlcOziraCommand* next = command.GetNextCommandInReplay();
        if (!next) {
            CatchUpLog::NoNextCommand(command, type);
            command.OnBlockRunOut();
            break;
        }
        data.MoveTo(*next);
        next->Announce();
    }
    data.newCommand = nullptr;
    return false;
}

// The walk bypasses OnEnter, so the structures are updated here before LoadToDo may use them.
void DlcOziraCommand::Replay(DlcLoadData& data, EDlcCommandType type) {
    UpdateStructs();
    switch (type) {
        case EDlcCommandType::Halt:
            LoadToDo(data);
            CatchUpLog::Halt(*this, data.LeftTimeSpan());
            data.hasHalted = true;
            break;
        case EDlcCommandType::Instant:
            CatchUpLog::Instant(*this, data.LeftTimeSpan());
            LoadToDo(data);
            break;
        case EDlcCommandType::TakeTime:
            CatchUpLog::TimeCovered(*this, data.LeftTimeSpan());
            LoadToDo(data);
            // A left time of 5 s adds 5 s, and one of -2 s adds nothing, so the passed time never
            // shrinks.
            data.PassTimeSpan += std::max(data.NewCommandLeftTime, TimeSpan::Zero());
            break;
    }
}

void EffectCommand::Run() {
    RegisterCommandInfo();
    Apply();
    Continue();
}

// There is no Continue here, since Load picks the next command itself.
void EffectCommand::LoadToDo(DlcLoadData& /*data*/) {
    RegisterCommandInfo();
    ApplyInReplay();
}

}  // namespace dlc
