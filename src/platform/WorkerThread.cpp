#include "platform/WorkerThread.h"

#include <future>

#include "engine/Log.h"

namespace platform {

WorkerThread::WorkerThread() : thread([this](const std::stop_token& stop) { Run(stop); }) {}

void WorkerThread::Post(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    posted.notify_one();
}

void WorkerThread::WaitUntilIdle() {
    const auto reached = std::make_shared<std::promise<void>>();
    const std::future<void> idle = reached->get_future();
    Post([reached] { reached->set_value(); });
    idle.wait();
}

void WorkerThread::Run(const std::stop_token& stop) {
    while (const auto job = NextJob(stop)) {
        try {
            job();
        } catch (const std::exception& error) {
            engine::LogError("A background job failed: {}", error.what());
        }
    }
}

std::function<void()> WorkerThread::NextJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    posted.wait(lock, stop, [this] { return !jobs.empty(); });
    if (stop.stop_requested()) return nullptr;
    auto job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

}  // namespace platform
