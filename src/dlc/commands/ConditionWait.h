#pragma once

#include "common/commands/Conditionals.h"
#include "dlc/commands/Waits.h"

namespace dlc {

/// Waits until its conditions hold and then runs its body. When its time runs out first, the body is left out.
class WaitTimeForCondition final : public common::ConditionalCommand<FixedWaitCommand> {
public:
    static constexpr engine::Color ButtonColor{0, 1, 1, 1};

    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return ButtonColor; }
    bool CheckValid() override { return !IsLast() && GetNextEndWaitTimeForCondition(); }

    common::ECommandRole Role() const override { return common::ECommandRole::ConditionWait; }
    EDlcCommandType GetCommandType() override;
    DlcOziraCommand* GetNextCommand() override { return EntersBody() ? QuietNext() : CommandAfterBody(); }
    /// None is a logged error.
    DlcOziraCommand* GetNextEndWaitTimeForCondition() const;

    /// The wait is over, one way or the other.
    void EndWait();
    /// Both leave the body out: for a wait that was entered, and for one that the catch-up has re-armed.
    void OnOvertimeAndFalse() { JumpTo(CommandAfterBody()); }
    void OnOverTimeAndFalseInExecuting() { JumpTo(GetNextEndWaitTimeForCondition()); }

    bool GoOnAfterEndedWait() override;
    void LoadOver(DlcLoadData& data) override;

private:
    void Run() override;
    DlcOziraCommand* CommandAfterBody() const;
};

class EndWaitTimeForCondition final
    : public common::EndMarkerCommand<InstantCommand, common::ECommandRole::EndConditionWait> {
public:
    std::string GetSummary() const override { return "【停止等待某个条件达成】"; }
    engine::Color GetButtonColor() const override { return WaitTimeForCondition::ButtonColor; }
};

}  // namespace dlc
