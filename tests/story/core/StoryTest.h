#pragma once

#include <gmock/gmock.h>

#include "engine/Json.h"
#include "engine/Text.h"
#include "story/managers/PlayerData.h"
#include "support/Game.h"
#include "support/LogWatch.h"

namespace story {

using common::EPlatform;
using support::Game;
using support::GameSetup;
using support::TookError;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

inline constexpr EPlatform BothPlatforms[] = {EPlatform::PC_Windows, EPlatform::Mobile_Android};
/// A frame rate at which hours pass quickly.
inline constexpr double Slowly = 1;

/// Story text in which `Say: a|b` stands for a message of two bubbles that take a second each.
inline std::string Expand(std::string yaml) {
    constexpr std::string_view Say = "Say: ";
    for (auto start = yaml.find(Say); start != yaml.npos; start = yaml.find(Say, start)) {
        const auto length = yaml.find_first_of(",]\n", start) - start;
        const std::string text = yaml.substr(start, length).substr(Say.size());
        yaml.replace(start, length, "OziraMessage: {autoWaitTime: false, messageText: \"" + text + "\"}");
    }
    return engine::ReplaceAll(yaml, "|", "\\n");
}

inline GameSetup Story(const std::string& yaml, const std::map<std::string, std::string>& otherFlowcharts = {}) {
    GameSetup setup = support::Story(Expand(yaml));
    for (const auto& [name, other] : otherFlowcharts) setup = setup.WithFlowchart(name, Expand(other));
    return setup;
}

inline engine::Path StoryFile(const Game& game) {
    return game.DataFolder() / "PlayerData.json";
}

inline PlayerData Saved(const Game& game) {
    return engine::FromJson<PlayerData>(support::ReadFile(StoryFile(game)));
}

inline void EditSave(const Game& game, const std::function<void(PlayerData&)>& edit) {
    PlayerData playerData = Saved(game);
    edit(playerData);
    // The backup may share its bytes with this file, and must not change with it.
    std::filesystem::remove(StoryFile(game));
    support::WriteFile(StoryFile(game), engine::ToJson(playerData));
}

inline bool RunUntilSaid(Game& game, std::string_view text, TimeSpan limit = 10s, double framesPerSecond = 120) {
    return game.RunUntil([&] { return game.Chat().Contains(text); }, limit, framesPerSecond);
}

}  // namespace story
