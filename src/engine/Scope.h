#pragma once

#include <functional>

#include "engine/Lifetime.h"
#include "engine/Task.h"

namespace engine {

/// The owner of tasks, tweens, delayed calls and subscriptions: they end when it is cancelled or destroyed.
/// To stop one kind of work alone, give it a member of its own: `engine::Scope fade{this};`.
class Scope {
public:
    Scope() = default;
    /// Its work also ends whenever the parent's does. The parent must outlive it.
    explicit Scope(const Scope* parent) : parent(parent) {}
    ~Scope() { Cancel(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Runs the task up to its first wait, and the rest as frames pass. An exception that leaves it is logged.
    void Spawn(Task<> task) const;
    /// Calls `call` after that much frame time.
    void After(TimeSpan delay, std::function<void()> call) const;
    /// Calls `call` once the caller has returned: with this frame's tasks or, between frames, with the next one's.
    void Defer(std::function<void()> call) const;

    /// Ends all that was started so far. The scope can be used again.
    void Cancel();

    /// Lasts until the next `Cancel()`.
    Lifetime Token() const;
    /// Whether a token taken now would have ended already. Asked every frame, so it copies no token.
    bool HasEnded() const;

private:
    friend class Object;

    /// Cancels for good: nothing can be started any more.
    void Close();

    const Scope* parent = nullptr;
    mutable Lifetime current;  // made on demand, since most commands never start anything
    bool closed = false;
};

/// The one thing that another thread may do: have `call` run at the start of a frame, unless its owner has ended.
void RunOnMainThread(Lifetime owner, std::function<void()> call);
/// Runs what other threads have handed over. The frame loop calls it.
void RunHandedOverCalls();

}  // namespace engine
