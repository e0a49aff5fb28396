/*
 * Keeps the frame and time counters and resumes coroutines by them. A spawned task runs at once up
 * to its first wait, which calls Suspend to store the resting point and wake conditions in the
 * running fiber. BeginFrame moves the counters on, and RunDueWork then compares them with those
 * conditions.
 */
#include "engine/Scheduler.h"

#include "engine/Log.h"
#include "engine/Services.h"

namespace engine {

void Scheduler::Spawn(Lifetime owner, Task<> task) {
    if (owner.Ended()) return;
    Fiber& fiber = fibers.emplace_back(Fiber{std::move(owner), std::move(task)});
    // The no-op caller makes a finished task return control to Resume. The handle given back is
    // the task's own start.
    fiber.point = fiber.task.await_suspend(std::noop_coroutine());
    Resume(fiber);
}

void Scheduler::Defer(Lifetime owner, std::function<void()> call) {
    deferredCalls.push_back({std::move(owner), std::move(call)});
}

void Scheduler::Suspend(std::coroutine_handle<> point, int frames, TimeSpan delay, std::optional<Lifetime> patience) {
    running->point = point;
    running->wakeFrame = frame + frames;
    running->wakeTime = time + delay;
    running->patience = std::move(patience);
}

void Scheduler::BeginFrame(TimeSpan length) {
    ++frame;
    frameLength = length;
    time += length;
}

void Scheduler::RunDueWork() {
    RunDeferredCalls();
    for (Fiber& fiber : fibers) {
        if (!IsDue(fiber)) continue;
        Resume(fiber);
        RunDeferredCalls();
    }
}

void Scheduler::DropEndedWork() {
    fibers.remove_if([](const Fiber& fiber) { return !fiber.point || fiber.owner.Ended(); });
}

bool Scheduler::IsDue(const Fiber& fiber) const {
    const bool waited = time >= fiber.wakeTime || (fiber.patience && fiber.patience->Ended());
    return fiber.point && frame >= fiber.wakeFrame && waited && !fiber.owner.Ended();
}

void Scheduler::Resume(Fiber& fiber) {
    // A task may spawn another while it runs, so the outer fiber is put back afterwards.
    Fiber* const outer = std::exchange(running, &fiber);
    // Cleared before resuming, since a wait sets it again: a point still null afterwards marks a
    // finished task for DropEndedWork.
    std::exchange(fiber.point, nullptr).resume();
    running = outer;
    if (fiber.task.await_ready()) LogFailureOf([&] { fiber.task.await_resume(); });
}

void Scheduler::RunDeferredCalls() {
    while (!deferredCalls.empty()) {
        // Moved out before it runs, because the call may defer more, which this same loop then
        // runs.
        const DeferredCall next = std::move(deferredCalls.front());
        deferredCalls.pop_front();
        if (!next.owner.Ended()) LogFailureOf(next.call);
    }
}

TimeSpan DeltaTime() {
    return Service<Scheduler>().FrameLength();
}

float DeltaSeconds() {
    return static_cast<float>(DeltaTime().TotalSeconds());
}

std::int64_t FrameCount() {
    return Service<Scheduler>().FrameCount();
}

}  // namespace engine
