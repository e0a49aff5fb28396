/*
 * Keeps the books of a catch-up: time moves from what is left to what has passed, and the walk
 * learns which command comes next or that it has ended.
 */
#include "story/managers/LoadData.h"

#include <algorithm>

#include "common/commands/CatchUpLog.h"
#include "engine/Clock.h"
#include "story/commands/OziraCommand.h"

namespace story {

void LoadData::Spend(TimeSpan time) {
    leftTimeSpan -= time;
    passTimeSpan += time;
}

// With a save at 10:00 and the clock at 12:00, a `moment` of 11:30 gives 90 minutes passed and 30
// left.
void LoadData::MoveClockTo(DateTime moment) {
    passTimeSpan = moment - lastSaveTime;
    leftTimeSpan = std::max(engine::Now() - moment, TimeSpan::Zero());  // the player may have set the clock back
}

void LoadData::WalkOnFrom(OziraCommand& command) {
    newCommand = &command;
    hasHalted = false;
    isPending = true;
}

void LoadData::WalkOnAfter(OziraCommand& passed) {
    if (OziraCommand* next = passed.GetNextCommand()) return WalkOnFrom(*next);
    common::CatchUpLog::NoNextCommand(passed, passed.GetCommandType());
    passed.OnBlockRunOut();
    isPending = false;
}

std::string LoadData::ToString() const {
    return common::CatchUpLog::Describe(passTimeSpan, leftTimeSpan, newCommand);
}

}  // namespace story
