/*
 * Takes a story command from entry to finish, and keeps the recorded position in step with it.
 * OnEnter records the command as Pending with its planned deadline and calls Run, and Continue
 * marks it Finished before the block moves on. Choices are the exception: their group stays
 * Offering until it is answered or runs out.
 */
#include "story/commands/OziraCommand.h"

#include "story/managers/FlowchartMgr.h"
#include "story/managers/Forecast.h"
#include "story/managers/GameMgr.h"
#include "story/managers/TimeMgr.h"

namespace story {

void OziraCommand::PrepareLoad(LoadData& loadData, std::string_view lastSaveTime) {
    loadData.MoveClockTo(DateTime::Parse(lastSaveTime));
    PrepareLoad(loadData, TimeMgr::instance->CommandContinueTime());
}

OziraCommand* OziraCommand::AddTo(Forecast& forecast, bool isCurrent) {
    if (GetCommandType() == ECommandType::Halt) return nullptr;
    if (GetCommandType() == ECommandType::TakeTime) forecast.Wait(GetOverallTimeConsumed(), isCurrent);
    return GetNextCommand();
}

void OziraCommand::RecordAsDestination(DateTime start) {
    FlowchartMgr::instance->RecordPosition(*this, EProgress::Pending);
    TimeMgr::instance->PlanDeadline(PlannedDeadline(start));
}

void OziraCommand::GoHere() {
    RecordAsDestination(TimeMgr::instance->StoryTime());
    ExecuteFromHere();
}

void OziraCommand::Resume() {
    // A command that is no longer executing has nothing to continue, so the one behind it is
    // started instead.
    IsExecuting() ? Continue() : ExecuteFromNext();
}

void OziraCommand::Continue() {
    // This comes before the base call, which may enter the next command and so move the recorded
    // position.
    if (IsExecuting()) RecordFinished();
    TwinCommand::Continue();
}

void OziraCommand::ExecuteFromNext() {
    RecordFinished();
    TwinCommand::ExecuteFromNext();
}

void OziraCommand::OnBlockRunOut() {
    auto& flowchartMgr = *FlowchartMgr::instance;
    // A group on offer stays the position even when its block has run out, since it still waits
    // for an answer.
    if (flowchartMgr.Progress() == EProgress::Offering) return;
    flowchartMgr.RecordPosition(*AsFamily(ParentBlock().Commands().back().get()), EProgress::Finished);
}

void OziraCommand::RegisterCommandInfo() {
    GameMgr::instance->SaveOnPhone();
}

void OziraCommand::SpendCredit(TimeSpan time) {
    auto& timeMgr = *TimeMgr::instance;
    timeMgr.SetLeftTimeSpanInPause(timeMgr.LeftTimeSpanInPause() - time);
    // A time of zero or less is not reported to the flowchart.
    if (time > TimeSpan::Zero()) GetFlowchart().ReachStoryTime(timeMgr.StoryTime());
}

void OziraCommand::OnEnter() {
    auto& timeMgr = *TimeMgr::instance;
    if (ClearsCredit()) timeMgr.SetLeftTimeSpanInPause(TimeSpan::Zero());
    UpdateIfStruct();

    // Recording a member that joins an open group would replace the head as the position and set
    // the progress back to Pending, and ChoiceBase::Run would then take the member for a new head.
    const bool joinsOpenGroup = IsChoice() && FlowchartMgr::instance->Progress() == EProgress::Offering;
    if (!joinsOpenGroup) RecordAsDestination(timeMgr.StoryTime());
    Run();
}

void OziraCommand::RefreshDynamicVariables() {
    // The story checker evaluates conditions with no game around it.
    if (FlowchartMgr::instance) FlowchartMgr::UpdateDynamicVariables(GetFlowchart());
}

void OziraCommand::RecordFinished() {
    auto& flowchartMgr = *FlowchartMgr::instance;
    // Both tests are needed: a command that is not the position must not claim it, and an offered
    // group must not be marked as finished.
    if (flowchartMgr.CommandIsExecuting() == this && flowchartMgr.Progress() == EProgress::Pending) {
        flowchartMgr.RecordPosition(*this, EProgress::Finished);
    }
}

}  // namespace story
