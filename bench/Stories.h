#pragma once

#include "support/Game.h"

/// Made-up stories that post a given number of messages, and change a variable after each, while the game is closed.
namespace bench {

inline constexpr int Few = 10;
inline constexpr int Many = 10'000;

/// The key of the second story's one chat.
inline constexpr auto DlcWindow = "Ozira";

/// A main story with a command, and a row of the string table, for each message and change.
support::GameSetup WrittenOutStory(int messages);
/// A few commands that go round. Whatever the count, there is as much to read, so that only the saves differ.
support::GameSetup LoopingStory(int messages);
support::GameSetup LoopingDlcStory(int messages);

/// Saves a game that has just begun, and lets all of its story fall due.
void CloseUntilAllIsDue(support::Game& game);
/// The same, and then opens it again and makes sure that the chat has all the messages.
void FillChat(support::Game& game, int messages);

}  // namespace bench
