#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/Game.h"

/// Whole play-throughs of the shipped stories, written as lists of what a player does.
namespace playthrough {

enum class Pace { Skipping, RealTime };

/// Plays a shipped story in English. A step that cannot be taken throws, with the end of the chat in its message.
class Player {
public:
    Player(support::GameSetup setup, Pace pace);

    /// Lets the story run until the shown chat meets the condition.
    void Await(std::string_view what, const std::function<bool(const support::ChatView&)>& condition);

    support::Game game;
    /// The key of the shown chat; the main story's is empty.
    std::string window;

private:
    bool Run(const std::function<bool()>& isDone);
    bool Skip(const std::function<bool()>& isDone);

    Pace pace;
};

using Step = std::function<void(Player&)>;

/// Steps in order. It is a step itself, so routes can share their beginnings.
struct Route {
    Route(std::initializer_list<Step> steps) : steps(steps) {}
    void operator()(Player& player) const;

    std::vector<Step> steps;
};

/// Waits for a bubble that contains `part`.
Step Read(std::string part);
/// Waits for the option, and sends it.
Step Choose(std::string option);
Step Type(std::string text);
/// Presses the button of a device switch.
Step Flip(std::string button);
/// Lets time pass with the game open, skipping nothing.
Step Idle(TimeSpan time);
/// Closes the game, and opens it that much later.
Step Away(TimeSpan time);
/// Waits for a window of the second story, and shows it.
Step Show(std::string window);
/// Searches for `word`, which has to open `window`.
Step Search(std::string word, std::string window);

/// A named route: one row of a table of tests.
struct Case {
    std::string name;
    support::GameSetup setup;
    Pace pace;
    Route route;

    friend void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }
};

}  // namespace playthrough
