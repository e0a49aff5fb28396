#include "engine/Task.h"

#include "engine/Scheduler.h"
#include "engine/Services.h"

namespace engine {

void Wait::await_suspend(std::coroutine_handle<> task) const {
    Service<Scheduler>().Suspend(task, frames, time);
}

Task<> Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

}  // namespace engine
