#pragma once

#include <string>

#include "engine/DateTime.h"
#include "engine/Object.h"

namespace dlc {

class DlcOziraCommand;

/// One window's place in the catch-up.
struct DlcLoadData {
    /// The window's replay runs from the first of these moments to the second.
    DateTime LastSaveTime;
    DateTime LoadTime;

    TimeSpan PassTimeSpan = {};
    /// What the pending command still needs. On a phone, where the time away does not count, an overdue one has less
    /// than none, which only ranks it.
    TimeSpan NewCommandLeftTime = {};
    /// The pending command. It is gone once the window has been stopped or sent elsewhere.
    engine::Handle<DlcOziraCommand> newCommand = {};

    /// The pending command is the saved position, and its time comes from the saved deadline.
    bool hasSavedDeadline = false;
    bool isInit = false;
    bool hasHalted = false;
    /// The player has seen what the saved command asks of them.
    bool isRead = false;

    /// The moment that the replay has reached.
    DateTime Clock() const { return LastSaveTime + PassTimeSpan; }
    TimeSpan LeftTimeSpan() const { return LoadTime - Clock(); }
    /// When the pending command ends.
    DateTime Deadline() const { return Clock() + NewCommandLeftTime; }
    bool IsCovered() const { return Deadline() <= LoadTime; }

    /// Makes `command` the pending one, with its full time.
    void MoveTo(DlcOziraCommand& command);

    std::string ToString() const;
};

}  // namespace dlc
