#include "flowchart/LoopGuard.h"

#include "engine/Log.h"
#include "flowchart/Command.h"

namespace flowchart {

bool LoopGuard::Allows(const Command& command) {
    if (++commandsInARow <= MaxCommandsInARow) return true;
    engine::LogError("{}: {} commands in a row took no story time, so the story is stopped at {}", command.Location(),
                     MaxCommandsInARow, command);
    return false;
}

void LoopGuard::Reach(DateTime moment) {
    if (moment <= latest) return;
    latest = moment;
    commandsInARow = 0;
}

}  // namespace flowchart
