/*
 * Changes story variables, either at once or by working out the result now and queueing it. The
 * delayed form gets its value from NewValue on both of its paths. It then goes to the time manager
 * with a due time when live, or to the game manager with the bare delay in a catch-up.
 */
#include "dlc/commands/VariableCommands.h"

#include "dlc/managers/DlcFlowchartMgr.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcTimeMgr.h"
#include "engine/Clock.h"

namespace dlc {

using flowchart::SetOperator;
using flowchart::Value;

std::string SetVariable::GetSummary() const {
    if (!Target()) return "<color=red>【设置变量】Error:Variable not selected</color>";
    return "【设置变量】" + operation.Describe();
}

void SetVariable::Apply() {
    DoSetOperation();
    if (Target()) DlcFlowchartMgr::instance->SetVariableAndUpdate(Target()->Key(), Target()->GetValue());
}

void SetVariableDelay::Fields(flowchart::FieldReader& field) {
    delay.Fields(field);
    VariableCommand::Fields(field);
}

std::string SetVariableDelay::GetSummary() const {
    if (!Target()) return "<color=red>【延后设置变量】Error:Variable not selected</color>";
    return "【延后设置变量】" + delay.Describe() + "后 " + operation.Describe();
}

void SetVariableDelay::Apply() {
    if (const auto value = NewValue()) {
        DlcTimeMgr::instance->RegisterCommandToSetVariable(Target()->Key(), *value, engine::Now() + delay.Span());
    }
}

void SetVariableDelay::ApplyInReplay() {
    if (const auto value = NewValue()) {
        // Passes the span alone, because in a catch-up the delay counts from the replay clock and
        // not from engine::Now().
        DlcGameMgr::instance->RegisterSetVariableDalyActionInLoad(delay.Span(), Target()->Key(), *value);
    }
}

std::optional<Value> SetVariableDelay::NewValue() const {
    if (!Target()) {
        engine::LogError("【设置变量】Error: Variable type not supported");
        return std::nullopt;
    }

    const Value& operand = operation.anyVar.Operand();
    std::optional<Value> value;
    if (const auto* text = std::get_if<std::string>(&operand)) {
        // Text can only be assigned. Under another operator the value stays empty, which is logged
        // below, and the callers then queue nothing.
        if (GetSetOperator() == SetOperator::Assign) value = GetFlowchart().SubstituteVariables(*text);
    } else if (GetSetOperator() == SetOperator::Divide && operand == Value{0}) {
        // Division by this zero is settled here and doesn't reach Calculate: 7 divided by 0 gives
        // 0.
        value = 0;
    } else {
        value = flowchart::Calculate(Target()->GetValue(), GetSetOperator(), operand);
    }
    if (!value) engine::LogError("【设置变量】Error: SetOperator not supported");
    return value;
}

}  // namespace dlc
