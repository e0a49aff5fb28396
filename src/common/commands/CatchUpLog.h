#pragma once

#include <exception>
#include <string>

#include "common/commands/StoryCommand.h"

/// What the catch-up of either story writes to the log. `left` is the time that is still to be replayed.
namespace common::CatchUpLog {

/// The text form of a catch-up record.
std::string Describe(TimeSpan passed, TimeSpan left, const StoryCommand* command);

void Begin(const StoryCommand& command);
void WalkFrom(const StoryCommand& command, TimeSpan left);
void Halt(const StoryCommand& command, TimeSpan left);
void Instant(const StoryCommand& command, TimeSpan left);
void TimeCovered(const StoryCommand& command, TimeSpan left);
void TimeNotCovered(const StoryCommand& command, TimeSpan left, TimeSpan needed);
/// The walk passed a command of that type and found none after it.
void NoNextCommand(const StoryCommand& command, ECommandType type);
void End(const StoryCommand& command);
/// The walk was sent further from where it had ended, and has ended again.
void EndAgain(const StoryCommand& command);

/// A saved deadline is still ahead, so nothing is replayed.
void EndedEarly(const StoryCommand& command, std::string_view loadData, std::string_view windowKey = {});
/// Resuming failed, and the saved block starts over.
void Failed(const std::exception& exception);

}  // namespace common::CatchUpLog
