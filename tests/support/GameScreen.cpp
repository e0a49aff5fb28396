/*
 * Supplies the refusals that a scene inherits for the player actions it does not override, and the
 * helpers that concrete screens share. The helpers turn message rows and choice elements into a
 * ChatView, find an option by its text, and work an input field through the Game's clicks and key
 * presses.
 */
#include "support/GameScreen.h"

#include "engine/Text.h"
#include "ui/Controls.h"

namespace support {
namespace {

std::string WithPlainSpaces(std::string_view text) {
    // Reading and matching both pass through here, so a text that ReadChat lists can be handed to
    // FindOption as it is.
    return engine::ReplaceAll(text, "\u00A0", " ");
}

[[noreturn]] void ThrowAbsent(std::string_view what) {
    throw ImpossibleAction(fmt::format("this scene has no {}", what));
}

}  // namespace

void GameScreen::Choose(Game&, std::string_view) const {
    ThrowAbsent("options");
}

void GameScreen::Type(Game&, std::string_view) const {
    ThrowAbsent("input");
}

void GameScreen::PressSwitch(Game&, std::string_view) const {
    ThrowAbsent("switches");
}

void GameScreen::ShowWindow(Game&, std::string_view) const {
    ThrowAbsent("list of chats");
}

void GameScreen::Search(Game&, std::string_view) const {
    ThrowAbsent("search field");
}

ChatView ReadChat(const ui::MessageList& history, const ui::Element& choices) {
    ChatView chat;
    for (const ui::MessageRow& row : history.Rows()) {
        chat.messages.push_back({row.source, row.character, WithPlainSpaces(row.text), row.pictureId});
    }
    for (const ui::Button& option : choices.FindAll<ui::Button>())
        chat.options.push_back(WithPlainSpaces(option.Text()));
    chat.input = static_cast<bool>(choices.TryFind<ui::TextField>());
    return chat;
}

ui::Element FindOption(const ui::Element& choices, std::string_view text) {
    for (const ui::Button& option : choices.FindAll<ui::Button>()) {
        // The whole text has to match, and the first of two equal options wins.
        if (WithPlainSpaces(option.Text()) == text) return option;
    }
    throw ImpossibleAction(fmt::format("no option \"{}\" is offered", text));
}

Variables ReadVariables(const common::VariableDicTable& table) {
    Variables variables;
    for (const auto& entry : table.Entries()) variables[entry.key] = entry.value;
    return variables;
}

void TypeAndSubmit(Game& game, const ui::Element& field, std::string_view text) {
    // An empty element is refused here, so a caller may pass on what TryFind gave.
    if (!field) throw ImpossibleAction("no input is open");
    // Typing names no field, so the click has to come first.
    game.Click(field);
    game.Hands().Type(text);
    game.Press(ui::Robot::Key::Return);
}

}  // namespace support
