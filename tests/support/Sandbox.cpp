/*
 * Sets up an engine on virtual time and steps it. The clock moves before each step, so a frame
 * sees its own time.
 */
#include "support/Sandbox.h"

#include "engine/Random.h"
#include "support/Shipped.h"

namespace support {

Sandbox::Sandbox() : clock(static_cast<VirtualClock&>(app.Provide<engine::Clock>(std::make_shared<VirtualClock>()))) {
    app.Provide(std::make_shared<engine::Random>(1));
    engine::Service<engine::Folders>() = {data.Path(), {}, {resources.Path(), ShippedResources()}};
    app.Step();  // the first frame has no length
}

void Sandbox::Frames(int count, TimeSpan length) {
    for (int frame = 0; frame < count; ++frame) {
        clock.Advance(length);
        app.Step();
    }
}

void Sandbox::Run(TimeSpan time) {
    for (const DateTime end = clock.Now() + time; clock.Now() < end;)
        Frames(1, std::min(FrameLength, end - clock.Now()));
}

}  // namespace support
