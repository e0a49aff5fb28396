#pragma once

#include "common/PlatformTool.h"

namespace support {

/// In a test program the platform is no constant. Every test begins on the desktop.
void SetPlatform(common::EPlatform platform);

}  // namespace support
