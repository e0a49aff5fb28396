#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <optional>

#include "engine/Lifetime.h"
#include "engine/Task.h"

namespace engine {

/// Counts frames and frame time, and runs the tasks and deferred calls that `Scope` hands it.
class Scheduler {
public:
    void Spawn(Lifetime owner, Task<> task);
    void Defer(Lifetime owner, std::function<void()> call);
    /// Lets the running task rest at `point`. Once `patience` has ended, the delay is over, though not the frames.
    void Suspend(std::coroutine_handle<> point, int frames, TimeSpan delay,
                 std::optional<Lifetime> patience = std::nullopt);

    void BeginFrame(TimeSpan length);
    /// Resumes the tasks that are due, oldest first. What was deferred runs before and after each of them.
    void RunDueWork();
    /// Frees the tasks that have finished or lost their owner.
    void DropEndedWork();

    std::int64_t FrameCount() const { return frame; }
    TimeSpan FrameLength() const { return frameLength; }
    /// The frame time of all frames so far.
    TimeSpan Time() const { return time; }

private:
    /// A spawned task, with the point in it (or in a task that it awaits) at which it rests.
    struct Fiber {
        Lifetime owner;
        Task<> task;
        std::coroutine_handle<> point = nullptr;
        std::int64_t wakeFrame = 0;
        TimeSpan wakeTime = TimeSpan::Zero();
        std::optional<Lifetime> patience{};
    };

    struct DeferredCall {
        Lifetime owner;
        std::function<void()> call;
    };

    bool IsDue(const Fiber& fiber) const;
    void Resume(Fiber& fiber);
    void RunDeferredCalls();

    std::list<Fiber> fibers;
    std::deque<DeferredCall> deferredCalls;
    Fiber* running = nullptr;
    std::int64_t frame = 0;
    TimeSpan frameLength;
    TimeSpan time;
};

/// The length of this frame.
TimeSpan DeltaTime();
float DeltaSeconds();
std::int64_t FrameCount();

}  // namespace engine
