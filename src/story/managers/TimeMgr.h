#pragma once

#include <functional>
#include <vector>

#include "common/Enumerations.h"
#include "common/SingletonMono.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "story/managers/ISaveLoader.h"

namespace flowchart {
class Block;
}

namespace story {

class OziraCommand;
class OziraMessage;

enum class EWaitTimeState { None, WaitTime, OziraMessage, ReadPlayerMessage };

/// What else happens when the player lets a timed choice run out.
enum class EAdditionalDCAction { BanEH };
void Apply(const std::vector<EAdditionalDCAction>& actions);

/// Holds the one thing that the story waits for (a deadline, the next bubble, or the heroine reading a reply) and
/// acts when it falls due. It also keeps the credit: time spent in the background, which need not be waited again.
class TimeMgr final : public common::SingletonMono<TimeMgr>, public ISaveLoader {
public:
    EWaitTimeState WaitTimeState() const { return waitTimeState; }

    TimeSpan LeftTimeSpanInPause() const { return leftTimeSpanInPause; }
    /// Never below zero.
    void SetLeftTimeSpanInPause(TimeSpan credit);
    /// The moment that the story has reached: now, less the credit that it has not spent yet.
    DateTime StoryTime() const;
    /// Drops the credit for the time before `moment`: what interrupts a wait cannot spend the time that led up to it.
    void AdvanceStoryTimeTo(DateTime moment);

    /// The moment of the last pause.
    DateTime LastSaveTime() const { return lastSaveTime; }
    void SetLastSaveTime(DateTime moment) { lastSaveTime = moment; }

    // The deadline of a command.

    DateTime CommandContinueTime() const { return commandContinueTime; }
    /// The deadline that a wait is going to register, so that a save made before then has it.
    void PlanDeadline(DateTime time);
    OziraCommand* WaitTimeContinueCommand() const { return waitTimeContinueCommand.Get(); }

    /// False, changing nothing, while another command is registered.
    bool RegisterCommandToContinue(DateTime time, OziraCommand* toContinue, common::ECommandContinueMode mode,
                                   std::vector<EAdditionalDCAction> additionalActions = {},
                                   std::function<void()> additionalDo = {});
    /// The same with the stored deadline and extra actions.
    bool RegisterCommandToContinue(OziraCommand* toContinue, common::ECommandContinueMode mode);
    static void WarnOfRefusedRegistration();
    /// Forgets the deadline and clears the options.
    void ResetContinueRegister();

    // The bubbles of a message.

    void RegisterOziraMessageToSend(std::vector<DateTime> times, OziraMessage* message);
    void RestOziraMessageToSend();

    // The reading of a reply.

    void RegisterReadPlayerMessageFinish(DateTime finishTime, TimeSpan needTime, flowchart::Block* toStartBlock);
    void ResetReadPlayerMessageFinish();

    /// Empties the choice window, takes back the toasts and raises `OnClearAllOption`.
    void ClearAllOptionsAndEvent();
    engine::Event<> OnClearAllOption;

    bool PlayerCanSkip() const { return playerCanSkip; }
    void SetPlayerCanSkip(bool value) { playerCanSkip = value; }
    /// Makes the current wait fall due now, if the player may skip.
    void SkipWait();

    DateTime LatestMsgSentTime() const { return latestMsgSentTime; }
    /// Notes a message's send time, and answers whether a time stamp belongs before it.
    bool CheckAndRefreshMessageSentTime(DateTime sendTime);
    static std::string SubDateTimeVariable(std::string_view text);

    void Initialize() override;
    void Save(PlayerData& playerData) override;
    Task<> Load(PlayerData& playerData) override;

private:
    void OnUpdate() override;
    void CheckTriggerTime();
    void CheckTriggerOziraMessageTime();
    void CheckTriggerReadPlayerMessageFinishTime();
    void SettleCredit(TimeSpan waited, DateTime deadline);
    void SkipToNextBubble();

    EWaitTimeState waitTimeState = EWaitTimeState::None;
    TimeSpan leftTimeSpanInPause;
    DateTime lastSaveTime = DateTime::Max();
    DateTime latestMsgSentTime = DateTime::Min();
    bool playerCanSkip = true;

    DateTime commandContinueTime = DateTime::Max();
    engine::Handle<OziraCommand> waitTimeContinueCommand;
    common::ECommandContinueMode continueMode = common::ECommandContinueMode::OnlyContinue;
    std::vector<EAdditionalDCAction> additionalDCActions;
    std::function<void()> additionalAction;

    engine::Handle<OziraMessage> nowOziraMessage;
    std::vector<DateTime> oziraMessageSendTimes;
    std::size_t messageTimeIndex = 0;

    DateTime readFinishTime = DateTime::Max();
    TimeSpan needReadTimeSpan;
    engine::Handle<flowchart::Block> readFinishToStartBlock;
};

}  // namespace story
