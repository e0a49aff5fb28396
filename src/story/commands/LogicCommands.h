#pragma once

#include "common/commands/Conditionals.h"
#include "common/commands/Variables.h"
#include "story/commands/EffectCommand.h"

namespace story {

/// Goes into its true branch, or on behind its `Else` or `EndIf`.
class If final : public common::IfCommand<InstantCommand> {
public:
    std::string GetSummary() const override {
        return HasNeededProperties() ? condition.Describe() : "Error: No variable selected";
    }
};

using Else = common::ElseCommand<InstantCommand>;
using EndIf = common::EndIfCommand<InstantCommand>;

/// Changes a variable, and keeps its new value beyond the flowchart and the run.
class SetVariable final : public common::VariableCommand<EffectCommand> {
public:
    std::string GetSummary() const override { return Target() ? operation.Describe() : "Error: Variable not selected"; }

private:
    void Apply() override;
};

}  // namespace story
