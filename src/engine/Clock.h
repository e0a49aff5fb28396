#pragma once

#include "engine/DateTime.h"

namespace engine {

/// The only reader of the time. A test provides one that it moves itself.
class Clock {
public:
    virtual ~Clock() = default;

    /// The local wall clock, which the player can set.
    virtual DateTime Now() const;
    /// A reading that only ever grows, for the length of frames.
    virtual TimeSpan Uptime() const;
};

/// The local wall clock.
DateTime Now();

}  // namespace engine
