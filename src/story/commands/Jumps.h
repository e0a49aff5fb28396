#pragma once

#include "common/commands/Jumps.h"
#include "story/commands/OziraCommand.h"

namespace story {

/// Leaves its block for another place in the story.
class JumpCommand : public InstantCommand {
public:
    /// A jump that leads nowhere stays the story position, so that mending the story file lets it go on.
    void OnBlockRunOut() final {}

protected:
    virtual void Jump() = 0;

private:
    void Run() final {
        RegisterCommandInfo();
        StopParentBlock();
        Jump();
    }
};

/// Goes on in another block of the flowchart, or at the start of its own.
class CallBlock final : public common::CallBlockCommand<JumpCommand> {
public:
    std::string GetSummary() const override;

private:
    void Jump() override;
};

/// A jump to another flowchart. Asking for its next command loads that flowchart.
class FlowchartJump : public JumpCommand {
public:
    engine::Color GetButtonColor() const final { return common::ButtonColors::FlowchartJump; }
};

/// Goes on in the block that is named like the flowchart.
class CallFlowchart final : public FlowchartJump {
public:
    void Fields(flowchart::FieldReader& field) override { field("flowchartName", flowchartName); }

    OziraCommand* GetNextCommand() override;
    std::string GetSummary() const override { return "<color=white>加载到 ： " + flowchartName + "</color>"; }
    bool CheckValid() override;

private:
    void Jump() override;

    std::string flowchartName;
};

/// Enters the daily mode.
class CallDailyPart final : public FlowchartJump {
public:
    OziraCommand* GetNextCommand() override;
    std::string GetSummary() const override { return "进入日常部分。"; }
    bool CheckValid() override;
    void LoadToDo(LoadData& loadData) override;

private:
    void Jump() override;
};

/// Ends a daily insert, and goes back to the wait that it interrupted.
class ExitDailyInsert final : public FlowchartJump {
public:
    OziraCommand* GetNextCommand() override;
    std::string GetSummary() const override { return "退出该日常插入部分。"; }
    bool CheckValid() override { return common::EndsItsBranch(*this); }
    void LoadToDo(LoadData& loadData) override;
    OziraCommand* AddTo(Forecast& forecast, bool isCurrent) override;

private:
    void Jump() override;

    bool isOutsideInsert = false;  // as the catch-up found it
};

}  // namespace story
