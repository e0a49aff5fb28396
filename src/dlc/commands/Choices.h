#pragma once

#include "common/commands/Choices.h"
#include "dlc/commands/DlcOziraCommand.h"
#include "dlc/commands/WaitSignals.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/managers/DlcTimeMgr.h"

namespace dlc {

class DefaultChoice;

/// A member of an option group. The member that the story reaches stands for the whole group, live and in the
/// catch-up alike: it holds the position, offers every option and times the default, and the story rests there.
class ChoiceBase : public common::ChoiceCommand<DlcOziraCommand, ChoiceBase> {
public:
    EDlcCommandType GetCommandType() override;
    TimeSpan GetOverallTimeConsumed() override;

    bool AsksThePlayer() const override { return true; }
    void Announce() override { UpdateReminderState(); }
    void UpdateReminderState() override;

    /// Offers every visible option of the group.
    void TriggerAllPlayerChoice();

    void PrepareLoad(DlcLoadData& data) override;
    void LoadToDo(DlcLoadData& data) override;
    void LoadOver(DlcLoadData& data) override;

private:
    void Run() override;
    DlcOziraCommand* GetNextCommandInReplay() override;

    Task<> TryDelayOfferChoice(TimeSpan delay);
    /// The group's default, if it has one that leads somewhere.
    DefaultChoice* Timeout();
    void Arm(DefaultChoice& timeout, DateTime now, TimeSpan span, WaitStart start);
};

class PlayerChoice final : public common::OptionCommand<ChoiceBase> {
public:
    void Fields(flowchart::FieldReader& field) override;
    std::string GetSummary() const override;
    int GetTextWordsCount() const override { return common::CountWords(customMsgText.empty() ? text : customMsgText); }

    void DoOfferChoice();

private:
    std::vector<EDlcAdditionalEvent> additionalEvents;
};

class DefaultChoice final : public common::DefaultChoiceCommand<ChoiceBase> {
public:
    void Fields(flowchart::FieldReader& field) override;
    std::string GetSummary() const override;

    bool GoOnAfterEndedWait() override;

    /// What the time manager does when the group has gone unanswered.
    Continuation OnTimeout();

private:
    std::vector<EAdditionalDCAction> additionalDCActions;
};

}  // namespace dlc
