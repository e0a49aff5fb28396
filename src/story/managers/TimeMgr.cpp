/*
 * Drives the story's waits as a state machine: a registration sets waitTimeState, and OnUpdate
 * runs the check that belongs to it. When the moment is reached, the check settles the background
 * credit, clears or advances its registration, and only then hands control to a command, a message
 * or a block, which may register the next wait. There is a single state, so a message registered
 * during a timed choice holds the choice's deadline back until RestOziraMessageToSend returns to
 * it. Skipping changes the stored times and leaves the acting to the same checks.
 */
#include "story/managers/TimeMgr.h"

#include <algorithm>

#include "common/INotifications.h"
#include "common/MessageTime.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "story/commands/OziraMessage.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/GameMgr.h"
#include "story/managers/PlayerData.h"
#include "story/managers/PlayerInteractMgr.h"
#include "story/screen/MainUI.h"

namespace story {
namespace {

using common::ECommandContinueMode;

/// Gives each entry that is no real moment one shortly after the entry before it.
void RepairSendTimes(std::vector<DateTime>& times) {
    constexpr TimeSpan Gap = 2s;
    const auto isUnreal = [](DateTime time) { return time == DateTime::Min() || time == DateTime::Max(); };
    if (std::ranges::none_of(times, isUnreal)) return;

    engine::LogError("传入TimeMgr的时间有误，时间序列存在最大最小时间值");
    // Now stands in for the entry before the first. A repaired entry is the base for the next, so
    // 12:00:00, Min, Max becomes 12:00:00, 12:00:02, 12:00:04.
    DateTime previous = engine::Now();
    for (DateTime& time : times) {
        if (isUnreal(time)) time = previous + Gap;
        previous = time;
    }
}

}  // namespace

void Apply(const std::vector<EAdditionalDCAction>& actions) {
    for (const EAdditionalDCAction action : actions) {
        // An unknown action throws, but the actions before it have already been applied.
        if (action != EAdditionalDCAction::BanEH) throw std::out_of_range("additionalDCActions");
        PlayerInteractMgr::instance->SetEHCanInteract(false);
    }
}

void TimeMgr::SetLeftTimeSpanInPause(TimeSpan credit) {
    leftTimeSpanInPause = std::max(credit, TimeSpan::Zero());
}

DateTime TimeMgr::StoryTime() const {
    return engine::Now() - leftTimeSpanInPause;
}

void TimeMgr::AdvanceStoryTimeTo(DateTime moment) {
    // Lowers the credit, never raises it. At 12:00 with 30 minutes of credit the story stands at
    // 11:30; advancing to 11:50 leaves 10 minutes. A moment still to come would give a negative
    // credit, which the setter turns into zero.
    SetLeftTimeSpanInPause(std::min(leftTimeSpanInPause, engine::Now() - moment));
}

void TimeMgr::PlanDeadline(DateTime time) {
    // A registered command owns the deadline, so a plan made meanwhile must not move it.
    if (!waitTimeContinueCommand) commandContinueTime = time;
}

bool TimeMgr::RegisterCommandToContinue(DateTime time, OziraCommand* toContinue, ECommandContinueMode mode,
                                        std::vector<EAdditionalDCAction> additionalActions,
                                        std::function<void()> additionalDo) {
    // The refusal is decided first, so that a refused call leaves the running wait's deadline and
    // extra actions alone.
    if (!RegisterCommandToContinue(toContinue, mode)) return false;
    commandContinueTime = time;
    additionalDCActions = std::move(additionalActions);
    additionalAction = std::move(additionalDo);
    return true;
}

bool TimeMgr::RegisterCommandToContinue(OziraCommand* toContinue, ECommandContinueMode mode) {
    if (waitTimeContinueCommand) return false;
    waitTimeContinueCommand = toContinue;
    continueMode = mode;
    waitTimeState = EWaitTimeState::WaitTime;
    return true;
}

void TimeMgr::WarnOfRefusedRegistration() {
    engine::LogWarning("该WaitTime预约continue失败！已有预约continue的Command！");
}

void TimeMgr::ResetContinueRegister() {
    waitTimeState = EWaitTimeState::None;
    commandContinueTime = DateTime::Max();
    waitTimeContinueCommand = nullptr;
    additionalDCActions.clear();
    additionalAction = nullptr;
    ClearAllOptionsAndEvent();
}

void TimeMgr::RegisterOziraMessageToSend(std::vector<DateTime> times, OziraMessage* message) {
    if (!message) return engine::LogError("传入timeMgr的oziraMessage不能为空");  // no message
    RepairSendTimes(times);
    oziraMessageSendTimes = std::move(times);
    nowOziraMessage = message;
    messageTimeIndex = 0;
    waitTimeState = EWaitTimeState::OziraMessage;
}

void TimeMgr::RestOziraMessageToSend() {
    oziraMessageSendTimes.clear();
    nowOziraMessage = nullptr;
    messageTimeIndex = 0;
    // A timed default may have been running out behind the message.
    waitTimeState = waitTimeContinueCommand ? EWaitTimeState::WaitTime : EWaitTimeState::None;
}

void TimeMgr::RegisterReadPlayerMessageFinish(DateTime finishTime, TimeSpan needTime, flowchart::Block* toStartBlock) {
    readFinishTime = finishTime;
    needReadTimeSpan = needTime;
    readFinishToStartBlock = toStartBlock;
    waitTimeState = EWaitTimeState::ReadPlayerMessage;
}

void TimeMgr::ResetReadPlayerMessageFinish() {
    RegisterReadPlayerMessageFinish(DateTime::Max(), TimeSpan::Zero(), nullptr);
    // The registration above has set the state to ReadPlayerMessage, so it is put back only
    // afterwards.
    waitTimeState = EWaitTimeState::None;
}

void TimeMgr::ClearAllOptionsAndEvent() {
    MainUI::instance->PlayerChoiceWindow.Clear();
    common::INotifications::Instance().RemoveAllNotifications();
    OnClearAllOption.Raise();
}

void TimeMgr::OnUpdate() {
    if (!GameMgr::IsLoadOver()) return;
    switch (waitTimeState) {
        case EWaitTimeState::None: return;
        case EWaitTimeState::WaitTime: return CheckTriggerTime();
        case EWaitTimeState::OziraMessage: return CheckTriggerOziraMessageTime();
        case EWaitTimeState::ReadPlayerMessage: return CheckTriggerReadPlayerMessageFinishTime();
    }
}

void TimeMgr::CheckTriggerTime() {
    // Copied because the reset below sets the member to Max, while the credit still has to be
    // settled against the real deadline.
    const DateTime deadline = commandContinueTime;
    if (engine::Now() < deadline) return;
    OziraCommand* command = waitTimeContinueCommand.Get();
    if (!command) {
        engine::LogError("无需要Continue的Command！请检查调用与配置！info: commandContinueTime:{0}", deadline);
        // The state stays WaitTime, so without this the error would be logged again every frame.
        commandContinueTime = DateTime::Max();
        return;
    }

    // The extra actions run before the reset, which discards them.
    Apply(additionalDCActions);
    if (additionalAction) additionalAction();
    // The command may register its own wait, which would be refused while this one stands and
    // wiped if the reset came later. The reset leaves continueMode as it is, for the choice at the
    // end.
    ResetContinueRegister();
    // Settle the credit first: the next command may spend it as soon as it is entered.
    SettleCredit(deadline - lastSaveTime, deadline);
    MainUI::instance->ToggleTimerAni(false);
    continueMode == ECommandContinueMode::Execute ? command->GoHere() : command->Resume();
}

void TimeMgr::CheckTriggerOziraMessageTime() {
    // After the last bubble the state stays OziraMessage, and nothing more happens here until the
    // message is taken off.
    if (messageTimeIndex >= oziraMessageSendTimes.size()) return;
    const DateTime sendTime = oziraMessageSendTimes[messageTimeIndex];
    if (engine::Now() < sendTime) return;

    // A bubble has waited since the one before it, and the first since the last pause. At most one
    // is sent per frame, even when several are due.
    const DateTime previous = messageTimeIndex == 0 ? lastSaveTime : oziraMessageSendTimes[messageTimeIndex - 1];
    SettleCredit(sendTime - previous, sendTime);
    // Advanced before sending: if the call registers another message, the index restarts at 0, and
    // a later increment would pass over its first bubble.
    ++messageTimeIndex;
    if (nowOziraMessage) nowOziraMessage->SendOziraMessage(sendTime);
}

void TimeMgr::CheckTriggerReadPlayerMessageFinishTime() {
    if (engine::Now() < readFinishTime) return;
    // Fetched before the reset below, which clears the block and the reading time.
    OziraCommand* first = OziraCommand::FirstCommandOf(readFinishToStartBlock.Get());
    if (!first) {
        engine::LogError("无需要执行的Block！请检查调用与配置！info: readFinishTime:{0}", readFinishTime);  // no block
        readFinishTime = DateTime::Max();
        return;
    }

    SettleCredit(needReadTimeSpan, readFinishTime);
    engine::Log("读完消息等待时间到达，开始执行Block：{}", first->ParentBlock().Name());  // the reply has been read
    ResetReadPlayerMessageFinish();
    first->GoHere();
}

/// Takes off the credit what a wait has used. No more can be left than has passed since its deadline.
void TimeMgr::SettleCredit(TimeSpan waited, DateTime deadline) {
    if (leftTimeSpanInPause == TimeSpan::Zero()) return;
    // With 30 minutes of credit, a wait of 10 leaves 20; if the deadline passed only 5 minutes
    // ago, the next line cuts that to 5.
    SetLeftTimeSpanInPause(leftTimeSpanInPause - waited);
    AdvanceStoryTimeTo(deadline);
}

void TimeMgr::SkipWait() {
    if (!playerCanSkip) return;
    switch (waitTimeState) {
        case EWaitTimeState::None: break;
        case EWaitTimeState::WaitTime:
            if (common::SkipDeadline(commandContinueTime)) common::INotifications::Instance().RemoveAllNotifications();
            break;
        case EWaitTimeState::ReadPlayerMessage: common::SkipDeadline(readFinishTime); break;
        case EWaitTimeState::OziraMessage: SkipToNextBubble(); break;
    }
}

void TimeMgr::SkipToNextBubble() {
    if (messageTimeIndex >= oziraMessageSendTimes.size()) return;
    const TimeSpan skipped = oziraMessageSendTimes[messageTimeIndex] - engine::Now();
    common::LogSkippedWait(skipped);
    // Moving all the remaining bubbles by the same span keeps their spacing: at 12:00, bubbles due
    // at 12:03 and 12:05 move to 12:00 and 12:02.
    for (std::size_t i = messageTimeIndex; i < oziraMessageSendTimes.size(); ++i) oziraMessageSendTimes[i] -= skipped;
}

bool TimeMgr::CheckAndRefreshMessageSentTime(DateTime sendTime) {
    return common::CheckAndRefreshSentTime(latestMsgSentTime, sendTime);
}

std::string TimeMgr::SubDateTimeVariable(std::string_view text) {
    return common::SubDateTimeVariable(text);
}

void TimeMgr::Initialize() {
    waitTimeContinueCommand = nullptr;
    commandContinueTime = DateTime::Max();
    latestMsgSentTime = DateTime::Min();
    playerCanSkip = true;
}

void TimeMgr::Save(PlayerData& playerData) {
    const bool isFinished = FlowchartMgr::instance->Progress() == EProgress::Finished;
    // PlayerResMgr reckons the oxygen used while the game was closed from this moment.
    playerData.latestSaveTime = engine::Now().ToString();
    playerData.latestMsgSentTime = common::SentTimeForSave(latestMsgSentTime);
    // A finished story stores the earliest moment in place of its deadline.
    playerData.commandToContinueTime = (isFinished ? DateTime::Min() : commandContinueTime).ToString();
    playerData.playerCanSkip = playerCanSkip;
}

Task<> TimeMgr::Load(PlayerData& playerData) {
    co_await engine::NextFrame();
    latestMsgSentTime = DateTime::Parse(playerData.latestMsgSentTime);
    // Only the deadline comes back here, not its command. The command is registered again with the
    // overload that takes no time, which keeps this value.
    commandContinueTime = DateTime::Parse(playerData.commandToContinueTime);
    playerCanSkip = playerData.playerCanSkip;
}

}  // namespace story
