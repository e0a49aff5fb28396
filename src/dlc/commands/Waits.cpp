/*
 * Holds a window's story by registering a deadline with the time manager, both live and when a
 * catch-up hands the wait back. The live Run and the replay's LoadOver meet in Arm, which
 * registers first and calls OnArmed for whatever the kind of wait adds. An endless WaitTime
 * bypasses Arm: it records its position without a deadline.
 */
#include "dlc/commands/Waits.h"

#include "common/commands/CatchUpLog.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcTimeMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "engine/Clock.h"

namespace dlc {

void WaitCommand::Run() {
    Arm(engine::Now(), GetOverallTimeConsumed(), WaitStart::Live);
}

void WaitCommand::LoadToDo(DlcLoadData& /*data*/) {
    // Drops the registration that the window may still hold, because a later Arm would be refused
    // while one exists.
    DlcTimeMgr::instance->ResetContinueRegister(WindowKey());
    RegisterCommandInfo();
}

void WaitCommand::Arm(DateTime now, TimeSpan span, WaitStart start) {
    const Continuation continuation{.command = this,
                                    .isWaitForCondition = Role() == common::ECommandRole::ConditionWait};
    // On a re-arm, `now` is the load time and `span` what is left, so a deadline of 12:20 loaded
    // at 12:00 gives 12:20 again. A refusal returns before the position is recorded or the timer
    // shown.
    if (!DlcTimeMgr::instance->RegisterCommandToContinue(WindowKey(), now + span, continuation)) {
        return LogRefusedWait(LogPrefix(), start);
    }
    RegisterCommandInfo(now + span);
    if (start == WaitStart::Rearmed) engine::Log("{0}WaitTime注册等待时间：{1}", LogPrefix(), span);  // registered
    ShowTimerFor(span, start);
    OnArmed(span, start);
}

void FixedWaitCommand::Fields(flowchart::FieldReader& field) {
    wait.Fields(field);
    field("SendToast", sendToast);
}

void FixedWaitCommand::OnArmed(TimeSpan span, WaitStart start) {
    MainDlcUI::instance->CallEnterWaitTime();
    if (sendToast) ScheduleToastAfter(span, start);
}

void WaitTime::Fields(flowchart::FieldReader& field) {
    field("isNeverArrive", isNeverArrive);
    FixedWaitCommand::Fields(field);
}

std::string WaitTime::GetSummary() const {
    return "【<color=#FFA200>等待时间</color>】" + (isNeverArrive ? "永不到达" : "等待" + wait.Describe());
}

DlcOziraCommand* WaitTime::GetNextCommand() {
    if (!isNeverArrive) return StandardNext();
    engine::LogError("位于{0}、{1}的第{2}条命令不可获取下一条指令，返回自身！", GetFlowchart().Name(),
                     ParentBlock().Name(), CommandIndex());  // nothing follows a wait that never ends
    return this;
}

void WaitTime::Run() {
    if (!isNeverArrive) return FixedWaitCommand::Run();
    Announce();
    MainDlcUI::instance->ToggleTimerAni(true);
    RegisterCommandInfo();
}

void WaitTime::Announce() {
    // DlcCatchUp::AddAt calls this too, so a window sent to an endless wait during a replay loses
    // skipping without passing through Run.
    if (isNeverArrive) DlcTimeMgr::instance->SetPlayerCanSkip(WindowKey(), false);
}

bool WaitTime::GoOnAfterEndedWait() {
    // True takes the window out of the catch-up, as its story now runs live from the next command.
    // An endless wait has no end to go on from, so it declines and stays in.
    if (!isNeverArrive) ExecuteFromNext();
    return !isNeverArrive;
}

void WaitTime::PrepareLoad(DlcLoadData& data) {
    // Only a wait that outlasts the load halts here. Loaded at 12:00, a saved deadline of 12:20 is
    // re-armed at once, while one of 11:50 is left for the replay to step through.
    if (!isNeverArrive && !(data.hasSavedDeadline && data.Deadline() > data.LoadTime)) return;
    if (!isNeverArrive && !StandardNext()) {
        engine::LogWarning("{} WaitTime PrepareLoad GetNextCommand 1 失败！已Fallback为loadData.newCommand。info:{}",
                           WindowKey(), *this);  // nothing follows the wait
    }
    Rearm(data);
    data.hasHalted = true;
    common::CatchUpLog::EndedEarly(*this, data.ToString(), WindowKey());
}

void WaitTime::LoadOver(DlcLoadData& data) {
    if (!isNeverArrive && !StandardNext()) {
        engine::LogError("{} WaitTime LoadOver GetNextCommand失败！info:{}", WindowKey(), *this);  // nothing follows
    }
    Rearm(data);
}

void WaitTime::Rearm(DlcLoadData& data) {
    isNeverArrive ? RegisterCommandInfo() : FixedWaitCommand::LoadOver(data);
}

void DynamicWaitTime::LoadOver(DlcLoadData& data) {
    if (!StandardNext()) engine::LogError("DynamicWaitTime中GetNextCommand失败！info：{}", *this);  // nothing follows
    WaitCommand::LoadOver(data);
}

TimeSpan DynamicWaitTime::GetWaitTimeSpan() const {
    // The span is worked out from the story time at each call, so it fits only a wait that begins
    // at that moment.
    return rule.SpanFrom(DlcGameMgr::instance->StoryTime());
}

}  // namespace dlc
