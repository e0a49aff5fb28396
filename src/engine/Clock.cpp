/*
 * Reads the system's clocks: wall time shifted to the local zone, and a steady count for measuring
 * frames.
 */
#include "engine/Clock.h"

#include "engine/Services.h"

namespace engine {

DateTime Clock::Now() const {
    return DateTime::FromUnixTime(std::chrono::system_clock::now().time_since_epoch());
}

TimeSpan Clock::Uptime() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

DateTime Now() {
    return Service<Clock>().Now();
}

}  // namespace engine
