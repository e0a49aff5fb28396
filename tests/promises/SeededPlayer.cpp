#include "promises/SeededPlayer.h"

#include "promises/Seeds.h"
#include "story/managers/PlayerInteractMgr.h"
#include "support/GameScreen.h"

namespace promises {
namespace {

/// Longer than any wait that is meant to end by itself.
constexpr TimeSpan RestingTime = 400h;
/// Long enough for a group of options to be whole and for a switch to come to rest.
constexpr TimeSpan ReactionTime = 1500ms;

/// Frames grow while nothing happens, so that hours pass in a few dozen of them.
TimeSpan FrameAfter(TimeSpan stillFor) {
    return std::clamp(TimeSpan::FromTicks(stillFor.Ticks() / 3), support::FrameLength, TimeSpan{12h});
}

/// A switch is a move while the story listens to it.
void AddSwitches(support::Game& game, std::vector<std::function<void()>>& moves) {
    const auto* devices = story::PlayerInteractMgr::instance.Get();
    if (!devices) return;
    for (const auto& [event, name] : {std::pair{&devices->OnEOGInteract, "EOG"},
                                      {&devices->OnEHInteract, "EH"},
                                      {&devices->OnRadioInteract, "RADIO"}}) {
        if (event->HasSubscribers()) moves.push_back([&game, name = name] { game.PressSwitch(name); });
    }
}

}  // namespace

Outcome Outcome::Of(const support::Game& game) {
    Outcome outcome;
    outcome.variables = game.Variables();
    outcome.ambience = game.Screen().Music().first;
    if (const auto* devices = story::PlayerInteractMgr::instance.Get()) {
        outcome.ambience += fmt::format(", EH {}, radio {}", devices->EHIsOpen(), devices->RadioIsOpen());
    }
    for (const auto& [key, chat] : game.Windows()) {
        outcome.chats[key] = chat.Texts();
        outcome.options[key] = chat.options;
        if (chat.input) outcome.options[key].push_back("(typed input)");
    }
    return outcome;
}

Outcome SeededPlayer::Play(support::Game& game, const std::function<bool(bool)>& afterFrame) const {
    Outcome seen;
    for (TimeSpan stillFor; stillFor < RestingTime;) {
        const bool moved = stillFor >= story.patience + ReactionTime && MakeMove(game);
        if (!moved) {
            const TimeSpan frame = FrameAfter(stillFor);
            game.Step(frame);
            stillFor += frame;
        }
        Outcome now = Outcome::Of(game);
        const bool changed = moved || now != seen;
        seen = std::move(now);
        if (afterFrame(changed) || changed) stillFor = {};
    }
    return seen;
}

bool SeededPlayer::MakeMove(support::Game& game) const {
    const auto windows = game.Windows();
    std::vector<Move> moves;
    std::uint64_t situation = seed;

    for (const auto& [key, chat] : windows) {
        AddMovesInChat(game, key, chat, moves);
        // A hasty player meets the other windows at any stage, and so answers each on its own merits.
        if (story.patience == 0s) situation = seed;
        situation = situation * 1009 + chat.Texts().size();
        if (story.patience == 0s && !moves.empty()) break;
    }
    AddSwitches(game, moves);
    for (const auto& [key, word] : story.searches) {
        if (!windows.contains(key) && common::PlatformTool::IsDesktop())
            moves.push_back([&game, word = word] { game.Search(word); });
    }

    if (moves.empty()) return false;
    Dice{situation}.OneOf(moves)();
    return true;
}

void SeededPlayer::AddMovesInChat(support::Game& game, const std::string& key, const support::ChatView& chat,
                                  std::vector<Move>& moves) const {
    const auto add = [&](const Move& move) {
        moves.push_back([&game, key, move] {
            if (!key.empty()) game.ShowWindow(key);
            move();
        });
    };
    for (const std::string& option : chat.options) {
        if (!option.starts_with(LeaveAlone)) add([&game, option] { game.Choose(option); });
    }
    // One note is enough for an input that stays open.
    if (chat.input && !chat.messages.empty() && chat.messages.back().source != "Player") {
        add([&game, text = fmt::format("Kim{}", seed % 100)] { game.Type(text); });
    }
}

}  // namespace promises
