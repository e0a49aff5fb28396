/*
 * Turns the steps of a route into play on support::Game. The step functions return closures that
 * keep their arguments by value and act only when a Route calls them with the player. Read, Choose
 * and Type wait through Player::Await, which runs or skips according to the pace and throws if the
 * condition is not met in time. Show and Search set player.window, the chat that later waits look
 * at.
 */
#include "app/Playthrough.h"

#include <algorithm>

#include <fmt/ranges.h>

namespace playthrough {
namespace {

using support::ChatView;

// Frames are long while nothing happens, but far shorter than the shortest timed default.
constexpr double TalkingRate = 4;
// A rate of 0.2 makes frames of five seconds, against a quarter of a second at 4.
constexpr double WaitingRate = 0.2;
constexpr int MostSkips = 400;

support::GameSetup InEnglish(support::GameSetup setup) {
    setup.language = common::ELanguage::en;
    return setup;
}

std::string Describe(const ChatView& chat) {
    const auto texts = chat.Texts();
    // Limits the excerpt to the messages there are: with three, it starts at the first and not
    // before the list.
    const auto shown = std::min<std::ptrdiff_t>(std::ssize(texts), 5);
    return fmt::format("{}\noptions: {}", fmt::join(texts.end() - shown, texts.end(), "\n"), chat.options);
}

}  // namespace

Player::Player(support::GameSetup setup, Pace pace) : game(InEnglish(std::move(setup))), pace(pace) {}

void Player::Await(std::string_view what, const std::function<bool(const ChatView&)>& condition) {
    const auto isDone = [&] { return condition(game.Chat(window)); };
    if (pace == Pace::Skipping ? Skip(isDone) : Run(isDone)) return;
    throw std::runtime_error(fmt::format("waited in vain for \"{}\" after:\n{}", what, Describe(game.Chat(window))));
}

bool Player::Run(const std::function<bool()>& isDone) {
    // The first minute goes in short frames for talk under way; only then do up to 36 hours pass
    // in long ones.
    return game.RunUntil(isDone, 1min, TalkingRate) || game.RunUntil(isDone, 36h, WaitingRate);
}

bool Player::Skip(const std::function<bool()>& isDone) {
    for (int skip = 0; skip < MostSkips; ++skip) {
        // The condition is tested before each press, so nothing more is skipped once it holds.
        if (game.RunUntil(isDone, 1s, 10)) return true;
        game.Press(ui::Robot::Key::LeftShift);
    }
    return false;
}

void Route::operator()(Player& player) const {
    for (const Step& step : steps) step(player);
}

Step Read(std::string part) {
    return [=](Player& player) {
        const auto holdsPart = [&](const support::Bubble& bubble) { return bubble.text.find(part) != part.npos; };
        player.Await(part, [&](const ChatView& chat) { return std::ranges::any_of(chat.messages, holdsPart); });
    };
}

Step Choose(std::string option) {
    return [=](Player& player) {
        // Exactly one match is needed, so an option that is shown twice does not end the wait.
        player.Await(option, [&](const ChatView& chat) { return std::ranges::count(chat.options, option) == 1; });
        player.game.Frames(3);
        player.game.Choose(option);
    };
}

Step Type(std::string text) {
    return [=](Player& player) {
        player.Await("a text field", [](const ChatView& chat) { return chat.input; });
        player.game.Type(text);
    };
}

Step Flip(std::string button) {
    return [=](Player& player) {
        support::Game& game = player.game;
        game.Run(1s, 20);
        // On the phone the button may be out of reach until the panel is opened. It is pressed
        // only then, since a toggle could also close the panel.
        if (common::PlatformTool::IsPhone() && !game.Hands().CanReach(game.Find(button))) {
            game.Click("PlusToggleBtn");
            game.Run(1s, 20);
        }
        game.Click(button);
    };
}

Step Idle(TimeSpan time) {
    // An idle hour takes 720 frames at the waiting rate instead of 14400.
    return [=](Player& player) { player.game.Run(time, time > 10min ? WaitingRate : TalkingRate); };
}

Step Away(TimeSpan time) {
    return [=](Player& player) {
        player.game.ReopenAfter(time);
        // Shows the route's window again after the restart; the main story's key is empty and
        // needs no call.
        if (!player.window.empty()) player.game.ShowWindow(player.window);
    };
}

Step Show(std::string window) {
    return [=](Player& player) {
        const auto exists = [&] { return player.game.Windows().contains(window); };
        if (!player.game.RunUntil(exists, 15min, TalkingRate)) throw std::runtime_error("no window " + window);
        player.game.Frames(3);
        player.game.ShowWindow(window);
        player.window = window;
    };
}

Step Search(std::string word, std::string window) {
    return [=](Player& player) {
        // If the window were already open, finding it after the search would prove nothing.
        if (player.game.Windows().contains(window)) throw std::runtime_error(window + " was open before the search");
        player.game.Search(word);
        player.game.Frames(5);
        if (!player.game.Windows().contains(window)) throw std::runtime_error(word + " did not open " + window);
        player.window = window;
    };
}

}  // namespace playthrough
