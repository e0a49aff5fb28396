#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/Lifetime.h"
#include "engine/TimeSpan.h"

namespace engine {
namespace detail {

/// Holds what a task returned.
template <class T>
struct TaskResult {
    void return_value(T returned) { value = std::move(returned); }
    T Take() { return std::move(value).value(); }

    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// Work that spans frames, on the main thread. Nothing runs until it is awaited or given to `Scope::Spawn`.
/// When its scope ends, it is dropped at the `co_await` where it rests.
///
/// A coroutine takes its arguments by value and is not a capturing lambda. Inside a `co_await` expression, write no
/// lambda that captures an object by value and no braced aggregate: GCC 12 destroys those twice. Name them first.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> task) noexcept {
                return task.promise().caller;
            }
        };

        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const noexcept { return coroutine.done(); }

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        coroutine.promise().caller = caller;
        return coroutine;
    }

    T await_resume() {
        if (coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
        return coroutine.promise().Take();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// Awaited, lets at least this many frames and this much frame time pass.
class [[nodiscard]] Wait {
public:
    Wait(int frames, TimeSpan time) : frames(frames), time(time) {}

    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(std::coroutine_handle<> task) const;
    void await_resume() const noexcept {}

private:
    int frames;
    TimeSpan time;
};

/// Awaited, lets frame time pass until `time` has, or until `patience` has ended, but at least one frame. Gives the
/// frame time that passed, which may be more than `time`. Unlike a loop over frames, it costs nothing while it waits.
class [[nodiscard]] WaitOrEnd {
public:
    WaitOrEnd(TimeSpan time, Lifetime patience) : time(time), patience(std::move(patience)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> task);
    TimeSpan await_resume() const;

private:
    TimeSpan time;
    Lifetime patience;
    TimeSpan from;
};

/// Goes on at once when `count` is not positive.
inline Wait Frames(int count) {
    return {count, TimeSpan::Zero()};
}

inline Wait NextFrame() {
    return Frames(1);
}

/// Counts frame time, which stands still while the application is paused. It lasts at least until the next frame.
inline Wait Delay(TimeSpan time) {
    return {1, time};
}

inline WaitOrEnd Delay(TimeSpan time, Lifetime patience) {
    return {time, std::move(patience)};
}

/// Tests the condition now, and then once in every frame.
Task<> Until(std::function<bool()> condition);

}  // namespace engine

using engine::Task;
