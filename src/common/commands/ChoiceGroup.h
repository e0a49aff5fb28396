#pragma once

#include <vector>

#include "common/commands/StoryCommand.h"

namespace common {

/// Which neighbours of a choice count as its group.
enum class EChoiceGroupType {
    Abs = 0,       // the plain run of adjacent choices
    IgnoreIf = 1,  // the run across If, Else and EndIf, with all branches
    CheckIf = 2,   // the choices that the story passes on its way through this one, as the conditions stand now
};

/// The group of `member`, which is always in it, in story order. Disabled commands are passed over.
std::vector<StoryCommand*> CollectChoiceGroup(StoryCommand& member, EChoiceGroupType groupType);

// The authoring checks of a choice's place. They log what is wrong.

bool CheckOptionPlace(StoryCommand& option);
bool CheckDefaultChoice(StoryCommand& defaultChoice, TimeSpan wait);
/// Whether the group begins and ends in one `If` block, or ends its block.
bool IsGroupClosed(const std::vector<StoryCommand*>& group);

/// Logs that a timed default has no command to go to.
void LogEmptyTargetOf(const StoryCommand& defaultChoice);

}  // namespace common
