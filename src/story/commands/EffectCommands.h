#pragma once

#include "flowchart/CommandRegistry.h"

namespace story {

/// Adds the commands that act on the devices, the resources, the music and the screen.
void AddEffectCommands(flowchart::CommandRegistry& registry);

}  // namespace story
