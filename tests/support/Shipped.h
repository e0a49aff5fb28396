#pragma once

#include "engine/Files.h"

namespace support {

/// The repository's `resources/` folder.
engine::Path ShippedResources();
/// One of the programs of this build, such as "ozira".
engine::Path BuiltProgram(std::string_view name);

}  // namespace support
