/*
 * Lets tests choose which platform NowPlatform reports; the choice holds until the next
 * SetPlatform.
 */
#include "support/TestPlatform.h"

namespace {

common::EPlatform current = common::EPlatform::PC_Windows;

}  // namespace

void support::SetPlatform(common::EPlatform platform) {
    current = platform;
}

common::EPlatform common::PlatformTool::NowPlatform() {
    return current;
}
