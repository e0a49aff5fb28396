/*
 * Runs a timed wait that ends in one of two ways: into its indented body if the conditions hold,
 * or past the body if they do not. The body ends at the marker that
 * `GetNextEndWaitTimeForCondition` finds at the same indent.
 */
#include "dlc/commands/ConditionWait.h"

#include "engine/Log.h"

namespace dlc {

std::string WaitTimeForCondition::GetSummary() const {
    if (!HasNeededProperties()) return "【等待某个条件达成】Error:No variable selected";
    return "【等待某个条件达成】等待" + wait.Describe() + condition.Describe();
}

EDlcCommandType WaitTimeForCondition::GetCommandType() {
    // Conditions that already hold make the wait cost no time in the catch-up.
    return EntersBody() ? EDlcCommandType::Instant : EDlcCommandType::TakeTime;
}

DlcOziraCommand* WaitTimeForCondition::GetNextEndWaitTimeForCondition() const {
    StoryCommand* marker = FindMarkerBelow({common::ECommandRole::EndConditionWait});
    if (!marker) engine::LogError("{}无对应的EndWaitTimeForCondition Command，请检查配置！", ToString());
    return AsFamily(marker);
}

DlcOziraCommand* WaitTimeForCondition::CommandAfterBody() const {
    const DlcOziraCommand* marker = GetNextEndWaitTimeForCondition();
    // Null has two causes: the marker is missing, or no enabled command follows it.
    return marker ? marker->QuietNext() : nullptr;
}

void WaitTimeForCondition::Run() {
    if (HasNeededProperties()) return FixedWaitCommand::Run();
    // Without complete conditions there is nothing to wait for, so the story goes on at once.
    common::LogIncompleteConditions(*this);
    Continue();
}

void WaitTimeForCondition::EndWait() {
    // The conditions are asked again at this moment, so the outcome follows their present state.
    if (EntersBody()) return GoOn();
    IsExecuting() ? OnOvertimeAndFalse() : OnOverTimeAndFalseInExecuting();
}

bool WaitTimeForCondition::GoOnAfterEndedWait() {
    EndWait();
    return true;
}

// A saved deadline is kept. A wait that the replay itself has reached counts all its remaining time from now.
void WaitTimeForCondition::LoadOver(DlcLoadData& data) {
    if (data.hasSavedDeadline) return FixedWaitCommand::LoadOver(data);
    Arm(data.LoadTime, data.NewCommandLeftTime, WaitStart::Rearmed);
}

}  // namespace dlc
