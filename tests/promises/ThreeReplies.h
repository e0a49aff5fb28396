#pragma once

#include "support/Game.h"

namespace promises {

/// A short story in either scene that asks for the replies "one", "two" and "three", and how to play it.
struct ThreeReplies {
    static ThreeReplies InMainStory();
    static ThreeReplies InSecondStory();

    /// Waits for the option, sends it, and waits until the save that follows a reply is over.
    void Reply(support::Game& game, const std::string& text) const;
    bool HasReplied(const support::Game& game, const std::string& text) const;

    std::string name;
    support::GameSetup setup;
    std::string window;
    /// Without ".json".
    std::string storyRecord;
    std::string settingsRecord;
    /// Among the resources.
    std::string flowchartFile;
    std::string stringTableFile;
};

inline std::ostream& operator<<(std::ostream& stream, const ThreeReplies& story) {
    return stream << story.name;
}

}  // namespace promises
