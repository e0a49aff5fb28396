#pragma once

#include "engine/Task.h"

namespace story {

struct PlayerData;

/// Takes up the saved story: replays what fell due while the game was closed, and lets it go on live from there.
/// The managers have loaded the record, and its flowchart is the running one. If that fails, the saved block starts
/// over. After a repair of the position, the saved deadline is of another command and is not used.
Task<> CatchUp(const PlayerData& playerData, bool wasRepaired);

}  // namespace story
