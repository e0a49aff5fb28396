#pragma once

#include "engine/Application.h"
#include "support/TempFolder.h"
#include "support/VirtualClock.h"

namespace support {

/// The length of a frame at 120 a second, rounded up so that 120 of them fill the second.
inline constexpr TimeSpan FrameLength = TimeSpan::FromTicks(83'334);

/// An engine with no scene and no window, for testing one piece on its own: a virtual clock, a seeded random
/// source, an empty data folder, and a resource folder that is looked in before the shipped one.
class Sandbox {
public:
    Sandbox();

    /// `path` is relative to the resource folder and has its extension.
    void AddResource(std::string_view path, std::string_view content) { WriteFile(resources / path, content); }

    void Frames(int count = 1, TimeSpan length = FrameLength);
    /// Steps frames until that much time has passed.
    void Run(TimeSpan time);

    const TempFolder data;
    const TempFolder resources;
    engine::Application app;
    VirtualClock& clock;
};

}  // namespace support
