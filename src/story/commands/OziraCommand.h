#pragma once

#include "common/commands/TwinCommand.h"
#include "engine/DateTime.h"
#include "story/managers/LoadData.h"

namespace story {

class Forecast;

using common::ECommandType;

/// The base of the main story's commands. Each has three lives: it runs, it is replayed by the catch-up after the game
/// was closed, and it is looked at by the forecast of notifications.
class OziraCommand : public common::TwinCommand<OziraCommand> {
public:
    // The catch-up.

    /// Called before the walk on the command at the saved position, with the deadline that was saved for it.
    virtual void PrepareLoad(LoadData& /*loadData*/, DateTime /*savedDeadline*/) {}
    /// The same for a story that was saved at that time, with the time manager's deadline. Throws for a bad date.
    void PrepareLoad(LoadData& loadData, std::string_view lastSaveTime);
    /// What it does when the walk reaches it. It is the story position by then.
    virtual void LoadToDo(LoadData& /*loadData*/) {}
    /// Lets the story go on live from the command where the walk stopped, or sends the walk further.
    virtual void LoadOver(LoadData& /*loadData*/) {}

    // The forecast.

    /// Adds what it will bring, and gives the command to look at next, or null where the story will wait for the
    /// player. `isCurrent` is true of the command at the story position, whose wait may be under way.
    virtual OziraCommand* AddTo(Forecast& forecast, bool isCurrent);

    // The story position.

    /// Records it as where the story will be at `start`, so that a save made before then leads here.
    void RecordAsDestination(DateTime start);
    /// Leaves whatever the story was at, and runs from here.
    void GoHere();
    /// Ends its wait, which it began either live or in the catch-up.
    void Resume();

    void Continue() override;
    void ExecuteFromNext() override;
    /// Records that the whole block is over, so that none of it is replayed.
    void OnBlockRunOut() override;

protected:
    /// What it does when it is entered. It is the story position by then.
    virtual void Run() { Continue(); }

    /// Makes the position safe: on a phone it saves the game. Call it before the command changes anything.
    void RegisterCommandInfo();

    /// When its wait would end if it were entered at `start`; the largest date when it has none to save.
    virtual DateTime PlannedDeadline(DateTime /*start*/) { return DateTime::Max(); }
    /// Time spent in the background does not count against a command that waits for the player.
    virtual bool ClearsCredit() { return GetCommandType() == ECommandType::Halt; }
    /// Takes that much from the credit, as story time that has passed already.
    void SpendCredit(TimeSpan time);

    void OnEnter() override;
    void RefreshDynamicVariables() override;

private:
    void RecordFinished();
};

/// A command that takes no story time.
class InstantCommand : public OziraCommand {
public:
    ECommandType GetCommandType() final { return ECommandType::Instant; }
    TimeSpan GetOverallTimeConsumed() final { return TimeSpan::Zero(); }
};

/// A command at which the catch-up stops. `Base` derives from `OziraCommand`.
template <class Base = OziraCommand>
class HaltCommand : public Base {
public:
    ECommandType GetCommandType() final { return ECommandType::Halt; }
    TimeSpan GetOverallTimeConsumed() final { return TimeSpan::Max(); }
};

}  // namespace story
