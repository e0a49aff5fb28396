#pragma once

#include <atomic>

#include "engine/Clock.h"

namespace support {

inline const DateTime DefaultStart{2027, 3, 1, 10, 0, 0};

/// A clock that moves only when it is told to. Any thread may read it.
class VirtualClock final : public engine::Clock {
public:
    explicit VirtualClock(DateTime start = DefaultStart) : now(start) {}

    DateTime Now() const override { return now; }
    TimeSpan Uptime() const override { return uptime; }

    void Advance(TimeSpan span) {
        now = Now() + span;
        uptime = Uptime() + span;
    }

    /// As when the player sets the device's clock: no time passes.
    void Set(DateTime moment) { now = moment; }

private:
    std::atomic<DateTime> now;
    std::atomic<TimeSpan> uptime;
};

}  // namespace support
