#pragma once

#include "common/commands/TwinCommand.h"
#include "dlc/managers/DlcLoadData.h"

namespace dlc {

using EDlcCommandType = common::ECommandType;

/// Where a command stands in the condition wait that directly encloses it.
struct WaitTimeForConditionStruct {
    enum class PosInWaitTimeForCondition { Null = 0, InIf = 1 };

    PosInWaitTimeForCondition pos = PosInWaitTimeForCondition::Null;
    common::StoryCommand* WaitTimeForConditionCommand = nullptr;
    common::StoryCommand* EndWaitTimeForConditionCommand = nullptr;

    void InitToZero() { *this = {}; }
    bool IsInside() const { return pos != PosInWaitTimeForCondition::Null; }
    /// False without a wait.
    bool EvaluateCondition() const { return WaitTimeForConditionCommand && WaitTimeForConditionCommand->EntersBody(); }
};

/// A command of the second story. It belongs to the chat window that its flowchart is named for.
///
/// The game may be closed between any two frames, so one rule holds throughout: whenever a window's story rests, its
/// recorded position is the command that has yet to finish, and its deadline is when that will. Whatever ends a rest
/// runs the story on at once, to the next one.
class DlcOziraCommand : public common::TwinCommand<DlcOziraCommand> {
public:
    /// Throws `std::invalid_argument` when the flowchart's name gives none.
    const std::string& WindowKey() const;

    // Live.

    void Continue() override;
    void ExecuteFromNext() override;
    /// Ends a rest at this command: the story goes on behind it, whether or not it was entered.
    void GoOn();

    /// Records this command as its window's position, together with the moment at which it ends.
    void RegisterCommandInfo(DateTime deadline = DateTime::Max());
    /// The same for a command that is going to be entered after `delay`, with the deadline that it will have then.
    void RecordAsDestination(TimeSpan delay = {});
    /// What must show as soon as the story is bound for this command, in case the game closes before it is entered.
    virtual void Announce() {}

    /// Updates the badges of the window's button.
    virtual void UpdateReminderState() {}
    /// Whether it is an option, a typed input or a document.
    virtual bool AsksThePlayer() const { return false; }

    static bool IsDead(const std::string& windowKey);
    /// Tells the same, and stops a dead window that is still running.
    static bool CheckIsDead(const std::string& windowKey);

    const WaitTimeForConditionStruct& UpdateWaitTimeForConditionStruct();

    // The catch-up.

    /// Walks from the pending command: at most one command that takes time, and the instant ones after it. True when
    /// the replay is over at the pending command, which is then to be re-armed.
    static bool Load(DlcLoadData& data, flowchart::LoopGuard& loopGuard);

    /// The command was saved without a deadline. If that means that it had ended, goes on live and says so.
    virtual bool GoOnAfterEndedWait() { return false; }
    /// Otherwise, the time that it still needs: a wait or timed group that had not begun takes all of its own.
    virtual TimeSpan TimeLeftWithoutDeadline() { return GetOverallTimeConsumed(); }
    /// It has become its window's pending command: the moment at which it would have been entered.
    virtual void LoadReached() {}
    /// Once, on the command with which a window enters the catch-up.
    virtual void PrepareLoad(DlcLoadData& data);
    /// What the command does when the walk passes it or halts at it.
    virtual void LoadToDo(DlcLoadData& data) = 0;
    /// Re-arms the live story where the walk stopped.
    virtual void LoadOver(DlcLoadData& /*data*/) {}
    /// The window is being stopped while this command is pending: shows what it would have shown by then.
    virtual void LoadStopped(DlcLoadData& /*data*/) {}

    WaitTimeForConditionStruct waitTimeForConditionStruct;

protected:
    void OnEnter() override;
    /// What the command does live, after the entry that all share.
    virtual void Run() { Continue(); }

    /// Where the walk goes once it has passed this command.
    virtual DlcOziraCommand* GetNextCommandInReplay() { return GetNextCommand(); }

    void RefreshDynamicVariables() override;
    void OnBlockRunOut() override;
    bool IsIndentedOnlyByIf() const override { return false; }

private:
    void UpdateStructs();
    void Replay(DlcLoadData& data, EDlcCommandType type);

    mutable std::string windowKey;
};

/// A command that takes no time.
class InstantCommand : public DlcOziraCommand {
public:
    EDlcCommandType GetCommandType() override { return EDlcCommandType::Instant; }
    TimeSpan GetOverallTimeConsumed() override { return TimeSpan::Zero(); }
    void LoadToDo(DlcLoadData& /*data*/) override {}
};

/// A command that does one thing, and lets its story go on.
class EffectCommand : public InstantCommand {
public:
    void LoadToDo(DlcLoadData& data) final;

protected:
    virtual void Apply() = 0;
    virtual void ApplyInReplay() { Apply(); }

private:
    void Run() final;
};

/// A command at which the story stops until the player acts, or for good.
class HaltCommand : public DlcOziraCommand {
public:
    EDlcCommandType GetCommandType() override { return EDlcCommandType::Halt; }
    TimeSpan GetOverallTimeConsumed() override { return TimeSpan::Max(); }
};

}  // namespace dlc
