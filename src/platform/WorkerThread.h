#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// A thread that runs jobs in the order in which they were posted. Its end drops the jobs that have not begun.
class WorkerThread {
public:
    WorkerThread();

    void Post(std::function<void()> job);
    /// Blocks until every job posted so far has run.
    void WaitUntilIdle();

private:
    void Run(const std::stop_token& stop);
    std::function<void()> NextJob(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<std::function<void()>> jobs;
    std::jthread thread;  // Last, so that it is joined before the rest goes.
};

}  // namespace platform
