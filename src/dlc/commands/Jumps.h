#pragma once

#include "common/commands/FlowchartPosInfo.h"
#include "common/commands/Jumps.h"
#include "dlc/commands/DlcOziraCommand.h"
#include "dlc/commands/Redirect.h"

namespace dlc {

class CallBlock final : public common::CallBlockCommand<InstantCommand> {
public:
    std::string GetSummary() const override;

private:
    void Run() override { JumpTo(targetBlock ? FirstCommandOf(targetBlock) : GetNextCommand()); }
};

/// A jump that ends its flowchart and goes on in another. When the target does not exist, the window rests at the
/// jump, and tries it again at the next start.
class FlowchartJump : public InstantCommand {
public:
    bool CheckValid() override;

    /// Loads the target, which thereby becomes its window's flowchart.
    DlcOziraCommand* GetNextCommand() override;
    void LoadToDo(DlcLoadData& data) override;

protected:
    virtual common::FlowchartPosInfo Target() const = 0;
    /// Logs the jump. The target exists.
    virtual void LogJump() const = 0;

private:
    void Run() override;
    void Jump(Playback playback);
};

/// Goes to the start of a flowchart: its block of the same name.
class CallFlowchart final : public FlowchartJump {
public:
    void Fields(flowchart::FieldReader& field) override { field("flowchartName", flowchartName); }
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return common::ButtonColors::FlowchartJump; }

private:
    common::FlowchartPosInfo Target() const override { return common::FlowchartPosInfo::StartOf(flowchartName); }
    void LogJump() const override;

    std::string flowchartName;
};

/// Goes to any command of a flowchart.
class CallCommand final : public FlowchartJump {
public:
    void Fields(flowchart::FieldReader& field) override { target.Fields(field); }
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return {1, 0, 1, 1}; }

private:
    common::FlowchartPosInfo Target() const override { return target; }
    void LogJump() const override;

    common::FlowchartPosInfo target{.flowchartName = {}, .blockName = {}, .commandIndex = 0};
};

}  // namespace dlc
