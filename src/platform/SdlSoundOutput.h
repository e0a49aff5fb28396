#pragma once

#include <memory>

#include "engine/Audio.h"

namespace platform {

/// Plays on the machine's sound device; without one it warns once and stays silent.
/// The device is opened, and clips are decoded, on a thread of its own, so that no frame waits for either.
std::shared_ptr<engine::SoundOutput> MakeSdlSoundOutput();

}  // namespace platform
