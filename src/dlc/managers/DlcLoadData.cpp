/*
 * Moves a window's catch-up to its next pending command and describes its state as text.
 */
#include "dlc/managers/DlcLoadData.h"

#include "common/commands/CatchUpLog.h"
#include "dlc/commands/DlcOziraCommand.h"

namespace dlc {

void DlcLoadData::MoveTo(DlcOziraCommand& command) {
    newCommand = command;
    NewCommandLeftTime = command.GetOverallTimeConsumed();
    // The time just set is the command's own, no longer the saved deadline's.
    hasSavedDeadline = false;
    command.LoadReached();
}

std::string DlcLoadData::ToString() const {
    return common::CatchUpLog::Describe(PassTimeSpan, LeftTimeSpan(), newCommand.Get());
}

}  // namespace dlc
