#pragma once

#include <atomic>
#include <memory>

namespace engine {

/// Tells whether the owner of something still wants it. Made by a `Scope`; may be copied and asked on any thread.
class Lifetime {
public:
    /// One that has ended already.
    Lifetime() = default;

    bool Ended() const {
        for (const State* link = state.get(); link; link = link->parent.get()) {
            if (link->ended) return true;
        }
        return !state;
    }

private:
    friend class Scope;

    struct State {
        std::shared_ptr<const State> parent;
        std::atomic<bool> ended = false;
    };

    std::shared_ptr<State> state;
};

}  // namespace engine
