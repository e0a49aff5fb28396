#pragma once

#include "common/commands/Variables.h"
#include "story/commands/OziraCommand.h"

namespace story {

/// A command that holds the story until the player acts. It listens in the same way live and after a catch-up.
class PlayerWait : public HaltCommand<> {
public:
    void LoadToDo(LoadData&) final { Listen(); }

protected:
    /// Arranges for `Resume` to be called once.
    virtual void Listen() = 0;

private:
    void Run() final {
        RegisterCommandInfo();
        Listen();
    }
};

enum class EConditionType { EOGInteract, EHInteract };

/// Waits until the player operates a device switch.
class WaitCondition final : public PlayerWait {
public:
    void Fields(flowchart::FieldReader& field) override { field("condition", condition); }
    std::string GetSummary() const override;

private:
    void Listen() override;

    EConditionType condition = EConditionType::EOGInteract;
};

/// Lets the player type a text into a variable.
class PlayerInput final : public PlayerWait {
public:
    void Fields(flowchart::FieldReader& field) override { input.Fields(field); }

    bool HasReference(const flowchart::Variable& variable) const override {
        return input.stringVariable.variable == &variable;
    }

private:
    void Listen() override;
    void Accept(const std::string& typed);

    common::TypedInput input;
};

}  // namespace story
