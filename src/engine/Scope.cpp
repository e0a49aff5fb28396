/*
 * Ties work to an owner by giving the scheduler a lifetime token with each task or call.
 * Cancelling marks the shared state as ended, and the next Token makes a fresh one linked to the
 * parent's. Calls from other threads wait in a locked list until RunHandedOverCalls takes them.
 */
#include "engine/Scope.h"

#include <mutex>
#include <vector>

#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Services.h"

namespace engine {
namespace {

std::mutex handedOverLock;
std::vector<std::pair<Lifetime, std::function<void()>>> handedOver;

Task<> CallAfter(TimeSpan delay, std::function<void()> call) {
    co_await Delay(delay);
    call();
}

}  // namespace

void Scope::Spawn(Task<> task) const {
    Service<Scheduler>().Spawn(Token(), std::move(task));
}

void Scope::After(TimeSpan delay, std::function<void()> call) const {
    Spawn(CallAfter(delay, std::move(call)));
}

void Scope::Defer(std::function<void()> call) const {
    Service<Scheduler>().Defer(Token(), std::move(call));
}

void Scope::Cancel() {
    if (current.state) current.state->ended = true;
}

Lifetime Scope::Token() const {
    // A closed scope keeps giving out its ended token, so nothing new can start.
    if (closed || !current.Ended()) return current;

    const Lifetime outer = parent ? parent->Token() : Lifetime{};
    if (parent && outer.Ended()) return {};
    current.state = std::make_shared<Lifetime::State>();
    current.state->parent = outer.state;
    return current;
}

// Follows the same cases as Token, but creates no state.
bool Scope::HasEnded() const {
    if (closed || !current.Ended()) return current.Ended();
    return parent && parent->HasEnded();
}

void Scope::Close() {
    Cancel();
    closed = true;
}

void RunOnMainThread(Lifetime owner, std::function<void()> call) {
    const std::scoped_lock lock{handedOverLock};
    handedOver.emplace_back(std::move(owner), std::move(call));
}

void RunHandedOverCalls() {
    std::unique_lock lock{handedOverLock};
    // The whole list is taken under the lock and run without it, so a call may hand over another
    // without deadlock; that one waits for the next round.
    const auto calls = std::exchange(handedOver, {});
    lock.unlock();

    for (const auto& [owner, call] : calls) {
        if (!owner.Ended()) LogFailureOf(call);
    }
}

}  // namespace engine
