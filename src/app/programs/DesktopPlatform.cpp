#include "common/PlatformTool.h"

common::EPlatform common::PlatformTool::NowPlatform() {
    return EPlatform::PC_Windows;
}
