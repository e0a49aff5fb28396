#pragma once

#include "flowchart/CommandRegistry.h"

namespace story {

/// Every command type that the main story's flowcharts may use.
const flowchart::CommandRegistry& StoryCommands();

}  // namespace story
