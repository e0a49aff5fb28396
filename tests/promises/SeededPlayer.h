#pragma once

#include "promises/Stories.h"

namespace promises {

/// What a play-through leaves behind, time stamps aside.
struct Outcome {
    std::map<std::string, std::vector<std::string>> chats;
    std::map<std::string, std::vector<std::string>> options;
    support::Variables variables;
    /// The music, and the switches that keep their state.
    std::string ambience;

    static Outcome Of(const support::Game& game);
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

/// Plays a story until it has come to rest. An answer follows from the seed and from what is on the screen, so the
/// same question gets the same answer however often it is asked.
class SeededPlayer {
public:
    SeededPlayer(const TimelessStory& story, std::uint64_t seed) : story(story), seed(seed) {}

    /// `afterFrame` may do anything to the game that leaves it open, and answers whether it did something. It is told
    /// whether the frame or the player has changed anything.
    Outcome Play(support::Game& game, const std::function<bool(bool changed)>& afterFrame) const;

private:
    using Move = std::function<void()>;

    /// False when there is nothing to do.
    bool MakeMove(support::Game& game) const;
    void AddMovesInChat(support::Game& game, const std::string& key, const support::ChatView& chat,
                        std::vector<Move>& moves) const;

    const TimelessStory& story;
    const std::uint64_t seed;
};

}  // namespace promises
