#pragma once

#include "flowchart/CommandRegistry.h"

namespace dlc {

/// The command types that the second story's files may use.
const flowchart::CommandRegistry& DlcCommandRegistry();

}  // namespace dlc
