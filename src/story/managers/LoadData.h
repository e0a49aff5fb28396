#pragma once

#include <string>

#include "engine/DateTime.h"

namespace story {

class OziraCommand;

/// How far the catch-up has come: its clock, and the command that it stands at.
struct LoadData {
    DateTime lastSaveTime{};
    /// Time replayed so far, and time still to replay.
    TimeSpan passTimeSpan{};
    TimeSpan leftTimeSpan{};
    OziraCommand* newCommand = nullptr;
    /// The story waits here, and the walk goes no further.
    bool hasHalted = false;
    /// The walk has yet to replay `newCommand`.
    bool isPending = true;

    /// The moment that is being replayed.
    DateTime ReplayTime() const { return lastSaveTime + passTimeSpan; }
    void Spend(TimeSpan time);
    /// Sets the replay clock; what lies between `moment` and now is left to replay.
    void MoveClockTo(DateTime moment);

    /// Has the walk go on at `command`, after a hook has found that the story did not stay where it was.
    void WalkOnFrom(OziraCommand& command);
    /// The same for what follows `passed`. When nothing does, the walk is over.
    void WalkOnAfter(OziraCommand& passed);

    std::string ToString() const;
};

}  // namespace story
