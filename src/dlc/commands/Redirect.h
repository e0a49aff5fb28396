#pragma once

#include "common/commands/FlowchartPosInfo.h"

namespace dlc {

enum class Playback { Live, Replayed };

/// Ends what the window is doing and runs `target`, which must exist: two frames later, or at the replay clock.
///
/// A flowchart always runs in the window that it is named for. When that is another one, this window's story is over,
/// and the other is opened if need be.
void Redirect(const std::string& windowKey, const common::FlowchartPosInfo& target, Playback playback);

}  // namespace dlc
