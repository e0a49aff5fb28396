#pragma once

#include <string_view>

/// Small facts about this device, kept in the data folder apart from any player's save.
/// A file that cannot be read or written is logged, and the game goes on.
namespace engine::preferences {

/// In the persistent data folder.
constexpr std::string_view FileName = "Preferences.json";

/// 0 when it was never set.
int GetInt(std::string_view key);
void SetInt(std::string_view key, int value);

}  // namespace engine::preferences
