#pragma once

#include "story/commands/OziraCommand.h"

namespace story {

/// A command that takes no time and has one effect, live and in the catch-up.
class EffectCommand : public InstantCommand {
public:
    void LoadToDo(LoadData&) final { Replay(); }

protected:
    virtual void Apply() = 0;
    /// The effect in the catch-up, where nothing may be put off to a later frame.
    virtual void Replay() { Apply(); }

    /// Records the position, applies the effect and continues.
    void Run() override {
        RegisterCommandInfo();
        Apply();
        Continue();
    }
};

}  // namespace story
