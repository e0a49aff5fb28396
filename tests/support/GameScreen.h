#pragma once

#include "common/commands/VariableTables.h"
#include "support/Game.h"
#include "ui/MessageList.h"

namespace engine {
class JsonWriter;
}

namespace support {

/// What the harness knows about one kind of scene: where things are on its screen and how a player works it.
/// This base is a scene without a story, such as the start screen.
class GameScreen {
public:
    virtual ~GameScreen() = default;

    virtual bool IsLoaded() const { return true; }
    virtual std::map<std::string, ChatView> Windows(const Game&) const { return {}; }
    virtual Variables PersistentVariables() const { return {}; }
    /// The track's id, and the music source's own volume.
    virtual std::pair<std::string, float> Music() const { return {}; }
    /// Adds to the driver's `state` what only this scene has.
    virtual void WriteOwnState(engine::JsonWriter&) const {}

    virtual void Choose(Game& game, std::string_view text) const;
    virtual void Type(Game& game, std::string_view text) const;
    virtual void PressSwitch(Game& game, std::string_view name) const;
    virtual void ShowWindow(Game& game, std::string_view key) const;
    virtual void Search(Game& game, std::string_view text) const;
};

const GameScreen& MainStoryScreen();
const GameScreen& SecondStoryScreen();

/// The bubbles of `history`, and the options and the input that `choices` holds.
ChatView ReadChat(const ui::MessageList& history, const ui::Element& choices);
/// Throws `ImpossibleAction` when `choices` offers no such option.
ui::Element FindOption(const ui::Element& choices, std::string_view text);
/// Clicks into the field, types, and presses Return.
void TypeAndSubmit(Game& game, const ui::Element& field, std::string_view text);

/// The persistent table of either story.
Variables ReadVariables(const common::VariableDicTable& table);

}  // namespace support
