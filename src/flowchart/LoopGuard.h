#pragma once

#include "engine/DateTime.h"

namespace flowchart {

class Command;

/// Notices an authoring loop: commands that go round without taking any story time.
class LoopGuard {
public:
    static constexpr int MaxCommandsInARow = 100'000;

    /// Counts a command that is about to run. False, with an error that names it, when it is one too many.
    bool Allows(const Command& command);

    /// The story's clock stands at `moment`. Only a moment later than all before it shows that time has passed.
    void Reach(DateTime moment);

private:
    int commandsInARow = 0;
    DateTime latest = DateTime::Min();
};

}  // namespace flowchart
