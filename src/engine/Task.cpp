/*
 * Connects awaiters to the scheduler, which stores the suspended coroutine and wakes it later.
 */
#include "engine/Task.h"

#include "engine/Scheduler.h"
#include "engine/Services.h"

namespace engine {

void Wait::await_suspend(std::coroutine_handle<> task) const {
    Service<Scheduler>().Suspend(task, frames, time);
}

void WaitOrEnd::await_suspend(std::coroutine_handle<> task) {
    auto& scheduler = Service<Scheduler>();
    // Kept so that await_resume can subtract it: suspended at 2 s and resumed at 2.5 s gives 0.5
    // s.
    from = scheduler.Time();
    scheduler.Suspend(task, 1, time, patience);
}

TimeSpan WaitOrEnd::await_resume() const {
    return Service<Scheduler>().Time() - from;
}

Task<> Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

}  // namespace engine
