#pragma once

#include <optional>

#include "common/commands/Variables.h"
#include "common/commands/WaitSpan.h"
#include "dlc/commands/DlcOziraCommand.h"

namespace dlc {

/// Changes a story variable, for every window at once.
class SetVariable final : public common::VariableCommand<EffectCommand> {
public:
    std::string GetSummary() const override;

private:
    void Apply() override;
};

/// Works out a variable's new value now, and sets it after a delay, whatever the variable holds by then.
class SetVariableDelay final : public common::VariableCommand<EffectCommand> {
public:
    void Fields(flowchart::FieldReader& field) override;
    std::string GetSummary() const override;

private:
    void Apply() override;
    void ApplyInReplay() override;
    /// Nothing, with a logged error, when the operation has no result.
    std::optional<flowchart::Value> NewValue() const;

    common::WaitSpan delay;
};

}  // namespace dlc
