#pragma once

#include "common/commands/Choices.h"
#include "story/commands/OziraCommand.h"

namespace story {

class DefaultChoice;

/// A member of a group of options. The member that the story reaches first heads the group: it is the story position
/// for as long as the group is on offer, and it stands for the whole group in the catch-up.
class ChoiceBase : public common::ChoiceCommand<OziraCommand, ChoiceBase> {
public:
    /// False when the group's default has run out already, while the game was in the background.
    bool IsNeedWaitForFirstChoice();

    void PrepareLoad(LoadData& loadData, DateTime savedDeadline) override;
    void LoadOver(LoadData& loadData) override;
    /// An option without a target leaves its group on offer.
    void OnBlockRunOut() override {}

protected:
    /// Lets the player take this member.
    virtual void Offer() {}
    /// What the member does when it is entered.
    virtual void Join(bool isHead) = 0;

    /// The group's timed default, or null.
    DefaultChoice* TimedDefault();

    DateTime PlannedDeadline(DateTime start) override;
    bool ClearsCredit() final { return !FindInGroup<DefaultChoice>(); }

private:
    void Run() final;
    /// Offers the group again, hidden options included.
    void TriggerAllPlayerChoice();
};

}  // namespace story
