#pragma once

#include "engine/Task.h"

namespace story {

struct PlayerData;

/// A manager whose state is part of the saved story. The game manager calls them all, in component order.
class ISaveLoader {
public:
    virtual ~ISaveLoader() = default;

    /// Sets its state for a new story.
    virtual void Initialize() = 0;
    /// Writes its own fields, and no others.
    virtual void Save(PlayerData& playerData) = 0;
    /// Waits one frame, then restores its own fields. The record outlives the task.
    virtual Task<> Load(PlayerData& playerData) = 0;
};

}  // namespace story
