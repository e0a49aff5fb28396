#pragma once

#include "support/Game.h"

/// Stories whose course depends on the player's answers alone, and not on when they are given.
namespace promises {

/// An option that begins with this is never taken: its group either runs out or is where the story rests.
inline constexpr std::string_view LeaveAlone = "(leave)";

struct TimelessStory {
    support::GameSetup setup;
    /// How long nothing must have happened before the player acts, where windows would otherwise race.
    TimeSpan patience = {};
    /// What the player may search for, by the key of the window that it opens.
    std::map<std::string, std::string> searches = {};
};

/// The shipped stories, less what rightly depends on time: deadlines for the player, oxygen and clock texts.
TimelessStory ShippedMainStory(std::uint64_t seed);
TimelessStory ShippedSecondStory(std::uint64_t seed);

/// Small random stories, dense with the commands that are hard to interrupt.
TimelessStory GeneratedMainStory(std::uint64_t seed);
TimelessStory GeneratedSecondStory(std::uint64_t seed);

}  // namespace promises
