#pragma once

#include "common/commands/TwinCommand.h"
#include "flowchart/Conditions.h"

namespace common {

/// The marker that ends the true branch of an `If`, and the one that ends an `Else` branch. None is a logged error.
StoryCommand* RequireElseOrEndIf(const StoryCommand& ifCommand);
StoryCommand* RequireEndIf(const StoryCommand& elseCommand);

/// Log where the story ends for want of that `EndIf`: in a walk, and live.
void LogElseHasNoNext(const StoryCommand& elseCommand);
void LogElseCannotGoOn(const StoryCommand& elseCommand);
/// Logs that the command's conditions lack a variable.
void LogIncompleteConditions(const StoryCommand& command);

/// A command that opens an indented body, which runs when its conditions hold.
template <class Base>
class ConditionalCommand : public Base {
public:
    void Fields(flowchart::FieldReader& field) override {
        Base::Fields(field);
        condition.Fields(field);
    }

    bool EvaluateCondition() {
        this->RefreshDynamicVariables();
        return condition.Evaluate();
    }

    bool HasNeededProperties() const { return condition.HasNeededProperties(); }

    /// Conditions that lack a variable let the story in, so that it does not stall on the mistake.
    bool EntersBody() override { return !HasNeededProperties() || EvaluateCondition(); }

    bool OpenBlock() const override { return true; }
    bool HasReference(const flowchart::Variable& variable) const override { return condition.HasReference(variable); }

protected:
    flowchart::ConditionList condition;
};

/// `If`: goes into its true branch, or on behind its `Else` or `EndIf`.
template <class Base>
class IfCommand : public ConditionalCommand<Base> {
    using Family = typename Base::FamilyCommand;

public:
    ECommandRole Role() const override { return ECommandRole::If; }
    engine::Color GetButtonColor() const override { return ButtonColors::Logic; }
    bool CheckValid() override { return !this->IsLast() && GetNextElseOrEndIf(); }

    Family* GetNextCommand() override { return this->EntersBody() ? this->QuietNext() : CommandAfterTrueBranch(); }
    /// What follows an `If` depends on its condition.
    void ExecuteFromNext() override { this->JumpTo(GetNextCommand()); }

    Family* GetNextElseOrEndIf() const { return this->AsFamily(RequireElseOrEndIf(*this)); }

    void EvaluateAndContinue() { this->EntersBody() ? OnTrue() : OnFalse(); }
    void OnTrue() { this->Continue(); }
    void OnFalse() { this->JumpTo(CommandAfterTrueBranch()); }

protected:
    void OnEnter() override {
        if (!this->HasNeededProperties()) LogIncompleteConditions(*this);
        EvaluateAndContinue();
    }

private:
    Family* CommandAfterTrueBranch() const {
        const Family* marker = GetNextElseOrEndIf();
        return marker ? marker->QuietNext() : nullptr;
    }
};

/// `Else`: reached only at the end of the true branch, from where it leads to the `EndIf`.
template <class Base>
class ElseCommand : public Base {
    using Family = typename Base::FamilyCommand;

public:
    ECommandRole Role() const override { return ECommandRole::Else; }
    engine::Color GetButtonColor() const override { return ButtonColors::Logic; }
    bool OpenBlock() const override { return true; }
    bool CloseBlock() const override { return true; }

    Family* GetNextCommand() override {
        if (this->IsLast()) this->LogNoNextCommand();
        Family* endIf = GetNextEndIf();
        if (!endIf) LogElseHasNoNext(*this);
        return endIf;
    }

    /// Not the command below, which begins the other branch.
    void ExecuteFromNext() override {
        Family* endIf = GetNextEndIf();
        if (!endIf) LogElseCannotGoOn(*this);
        this->JumpTo(endIf);
    }

    Family* GetNextEndIf() const { return this->AsFamily(RequireEndIf(*this)); }

protected:
    /// It records no position, which an option group offered in the true branch must keep.
    void OnEnter() override { ExecuteFromNext(); }
};

/// The end of an indented body. It may be the last command of its block.
template <class Base, ECommandRole MarkerRole>
class EndMarkerCommand : public Base {
public:
    ECommandRole Role() const override { return MarkerRole; }
    engine::Color GetButtonColor() const override { return ButtonColors::Logic; }
    bool CloseBlock() const override { return true; }
    bool CheckValid() override { return true; }

    typename Base::FamilyCommand* GetNextCommand() override { return this->QuietNext(); }

protected:
    void OnEnter() override { this->JumpTo(this->QuietNext()); }
};

template <class Base>
using EndIfCommand = EndMarkerCommand<Base, ECommandRole::EndIf>;

}  // namespace common
