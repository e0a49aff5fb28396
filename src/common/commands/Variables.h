#pragma once

#include "common/commands/TwinCommand.h"
#include "flowchart/SetOperation.h"

namespace common {

/// `SetVariable` and its like: a command that changes one variable by an operator.
template <class Base>
class VariableCommand : public Base {
public:
    void Fields(flowchart::FieldReader& field) override { operation.Fields(field); }

    engine::Color GetButtonColor() const override { return ButtonColors::Logic; }

    bool HasReference(const flowchart::Variable& variable) const override {
        return operation.anyVar.HasReference(variable);
    }

    flowchart::SetOperator GetSetOperator() const { return operation.setOperator; }

    /// Changes the flowchart's own variable, if the command names one.
    virtual void DoSetOperation() { operation.Apply(); }

protected:
    /// Null when the command names none.
    flowchart::Variable* Target() const { return operation.anyVar.variable; }

    flowchart::SetOperation operation;
};

/// What `PlayerInput` and its like do with a typed text.
struct TypedInput {
    flowchart::StringVariable stringVariable;
    bool sendMessage = true;

    /// Reads these among their command's own fields.
    void Fields(flowchart::FieldReader& field);

    /// Gives the variable the text, as one line and with sensitive words masked on Android, and returns it as it was
    /// stored.
    std::string Accept(std::string text) const;
};

}  // namespace common
