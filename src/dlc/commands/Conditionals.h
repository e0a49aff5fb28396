/*
 * Gives this story its `If`, `Else` and `EndIf`. The shared templates carry the behaviour on top
 * of `InstantCommand`, and the types here add their summary lines.
 */
#pragma once

#include "common/commands/Conditionals.h"
#include "dlc/commands/DlcOziraCommand.h"

namespace dlc {

class If final : public common::IfCommand<InstantCommand> {
public:
    std::string GetSummary() const override {
        return "【条件If】" + (HasNeededProperties() ? condition.Describe() : "Error:No variable selected");
    }
};

class Else final : public common::ElseCommand<InstantCommand> {
public:
    std::string GetSummary() const override { return "【条件Else】"; }
};

class EndIf final : public common::EndIfCommand<InstantCommand> {
public:
    std::string GetSummary() const override { return "【条件EndIf】"; }
};

}  // namespace dlc
