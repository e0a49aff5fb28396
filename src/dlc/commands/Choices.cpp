/*
 * Runs a group of options through whichever member the story reaches. Live, `Run` records the
 * position, and after the delay the options are offered and the default's timeout is registered
 * with the time manager. In the catch-up, `PrepareLoad` halts at a group whose saved deadline is
 * still ahead and `LoadOver` offers it again for the time left. `Timeout` decides throughout
 * whether there is a default to wait for.
 */
#include "dlc/commands/Choices.h"

#include "common/commands/CatchUpLog.h"
#include "dlc/screen/MainDlcUI.h"
#include "engine/Clock.h"

namespace dlc {

DefaultChoice* ChoiceBase::Timeout() {
    auto* timeout = FindInGroup<DefaultChoice>();
    // A default whose target has no enabled command counts as none, so the group then waits for
    // the player without limit.
    return timeout && FirstCommandOf(timeout->TargetBlock()) ? timeout : nullptr;
}

EDlcCommandType ChoiceBase::GetCommandType() {
    return Timeout() ? EDlcCommandType::TakeTime : EDlcCommandType::Halt;
}

TimeSpan ChoiceBase::GetOverallTimeConsumed() {
    const DefaultChoice* timeout = Timeout();
    // Matches Halt in `GetCommandType`: without a timeout, no amount of time passes the group.
    return timeout ? timeout->WaitTime() : TimeSpan::Max();
}

void ChoiceBase::UpdateReminderState() {
    MainDlcUI::instance->MarkOptions(WindowKey());
}

void ChoiceBase::Run() {
    // The pause is given to a group reached through an ordinary option; one reached through its
    // default is offered with no delay.
    const TimeSpan delay = Role() == common::ECommandRole::Choice ? common::FirstChoiceDelay : TimeSpan::Zero();
    RecordAsDestination(delay);
    Spawn(TryDelayOfferChoice(delay));
}

Task<> ChoiceBase::TryDelayOfferChoice(TimeSpan delay) {
    co_await engine::Delay(delay);
    TriggerAllPlayerChoice();
    if (DefaultChoice* timeout = Timeout()) {
        // The clock is read after the delay and the offer, so the player has the whole wait time
        // to answer.
        Arm(*timeout, engine::Now(), timeout->WaitTime(), WaitStart::Live);
    } else if (const auto* aimless = FindInGroup<DefaultChoice>()) {
        engine::LogError("DefaultChoice无法GetNextCommand！请检查配置！info：{}", *aimless);  // it leads nowhere
    }
}

void ChoiceBase::TriggerAllPlayerChoice() {
    for (PlayerChoice* option : MembersOfGroup<PlayerChoice>()) option->DoOfferChoice();
}

void ChoiceBase::Arm(DefaultChoice& timeout, DateTime now, TimeSpan span, WaitStart start) {
    if (!DlcTimeMgr::instance->RegisterCommandToContinue(WindowKey(), now + span, timeout.OnTimeout())) {
        // Leaves before the toast is scheduled, as no timeout was registered for it to announce.
        return LogRefusedWait("", start);
    }
    if (start == WaitStart::Rearmed) engine::Log("DefaultChoice注册等待时间：{0}", span);  // registered
    if (timeout.SendToast()) ScheduleToastAfter(span, start);
}

void ChoiceBase::PrepareLoad(DlcLoadData& data) {
    DlcOziraCommand::PrepareLoad(data);
    const DefaultChoice* timeout = Timeout();
    // With a deadline of 12:00, a load at 11:50 offers the group again and halts here. A load at
    // 12:00 or later falls through, since the default is then due.
    if (!timeout || !data.hasSavedDeadline || data.Deadline() <= data.LoadTime) return;
    LoadOver(data);
    data.hasHalted = true;
    common::CatchUpLog::EndedEarly(*timeout, data.ToString());
}

void ChoiceBase::LoadToDo(DlcLoadData& /*data*/) {
    if (Timeout()) DlcTimeMgr::instance->ResetContinueRegister(WindowKey());
    RegisterCommandInfo();
}

// The replay goes on as the default would, whichever member was reached.
DlcOziraCommand* ChoiceBase::GetNextCommandInReplay() {
    DefaultChoice* timeout = Timeout();
    return timeout ? timeout->GetNextCommand() : nullptr;
}

void ChoiceBase::LoadOver(DlcLoadData& data) {
    RegisterCommandInfo();
    TriggerAllPlayerChoice();
    if (DefaultChoice* timeout = Timeout()) {
        // Adding this span to the load time gives the saved deadline again, so loading does not
        // lengthen the wait.
        Arm(*timeout, data.LoadTime, data.Deadline() - data.LoadTime, WaitStart::Rearmed);
    }
}

void PlayerChoice::Fields(flowchart::FieldReader& field) {
    OptionCommand::Fields(field);
    field("additionalEvents", additionalEvents);
}

std::string PlayerChoice::GetSummary() const {
    const std::string label = "【<color=#00FFF7>选项</color>】";
    if (!targetBlock) return "<color=red>" + label + "Error:" + text + " 未绑定目标Block！</color>";
    return label + text + "  --->  " + targetBlock->Name();
}

void PlayerChoice::DoOfferChoice() {
    auto& messages = *DlcMessageMgr::instance;
    // Variables are put in first, so the search index replacement also sees the text that they
    // bring.
    const std::string shown = messages.ReplaceSearchIndexInText(GetFlowchart().SubstituteVariables(text));
    messages.OfferChoice(WindowKey(),
                         {shown, targetBlock, customMsgText, customImgMsg, additionalEvents, GetStringId()});
}

void DefaultChoice::Fields(flowchart::FieldReader& field) {
    DefaultChoiceCommand::Fields(field);
    field("additionalDCActions", additionalDCActions);
}

std::string DefaultChoice::GetSummary() const {
    return "【<color=#FF00F5>自动选项</color>】" +
           (targetBlock ? DescribeTimeout() : "Error:配置有误！未配置targetBlock！");
}

bool DefaultChoice::GoOnAfterEndedWait() {
    JumpTo(GetNextCommand());
    return true;
}

Continuation DefaultChoice::OnTimeout() {
    // The next command is handed over for the time manager to run, where `GoOnAfterEndedWait`
    // jumps to it directly.
    return {.command = GetNextCommand(),
            .mode = common::ECommandContinueMode::Execute,
            .additionalDCActions = additionalDCActions};
}

}  // namespace dlc
