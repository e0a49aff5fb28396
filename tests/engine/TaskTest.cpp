/*
 * Checks tasks, scopes, events and tweens: when waiting work resumes, and that it ends together
 * with its owner. Coroutines and callbacks are handed to a Scope, which ties them to its lifetime,
 * and the Sandbox advances frames and time by exact amounts. What ran is recorded in local lists
 * and counters, so an expectation can tell work that is late from work that was dropped.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/Event.h"
#include "engine/Tween.h"
#include "support/LogWatch.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using Trace = std::vector<std::string>;

Task<int> SlowAnswer() {
    co_await Delay(1s);
    co_return 42;
}

Task<> Steps(Trace* trace) {
    trace->push_back("started");
    co_await Frames(2);
    trace->push_back("two frames");
    trace->push_back(std::to_string(co_await SlowAnswer()));
}

Task<> Failing() {
    // Waiting first makes the exception arise inside a running frame and not in the caller of
    // Spawn.
    co_await NextFrame();
    throw std::runtime_error("the task broke");
}

TEST(Tasks, WaitForFramesAndForTimeThatAPauseDoesNotCount) {
    support::Sandbox box;
    Scope scope;
    Trace trace;
    scope.Spawn(Steps(&trace));
    box.Frames(1);
    EXPECT_THAT(trace, ElementsAre("started"));
    box.Frames(1);

    box.app.SetPaused(true);
    // The one-second delay has already begun. If this minute counted, "42" would be in the trace
    // at the next check; instead 990 ms leave it 10 ms short.
    box.Run(1min);
    box.app.SetPaused(false);
    box.Run(990ms);
    EXPECT_THAT(trace, ElementsAre("started", "two frames"));
    box.Run(10ms);
    EXPECT_EQ(trace.back(), "42");
}

Task<> WaitPatiently(Lifetime patience, std::vector<TimeSpan>* waited) {
    // The awaited value is the time that really passed, whether the delay ran out or patience
    // ended first.
    waited->push_back(co_await Delay(1s, patience));
}

TEST(Tasks, AWaitThatCanBeCutShortTellsHowLongItWaited) {
    support::Sandbox box;
    Scope scope;
    std::vector<TimeSpan> waited;
    scope.Spawn(WaitPatiently(scope.Token(), &waited));
    box.Frames(1, 600ms);
    EXPECT_TRUE(waited.empty());
    // Two frames of 600 ms pass the one-second mark at 1200 ms, and that is the time reported, not
    // the second asked for.
    box.Frames(1, 600ms);
    EXPECT_THAT(waited, ElementsAre(1200ms));

    // Patience that ends, or had ended, still lets a frame pass.
    Scope patience;
    for (const bool endedBefore : {false, true}) {
        // The token is taken anew in each round because the first round's Cancel ends the one
        // given before.
        const Lifetime token = patience.Token();
        if (endedBefore) patience.Cancel();
        scope.Spawn(WaitPatiently(token, &waited));
        patience.Cancel();
        // Counted before the frame runs: a wait that returned at once would already be in the
        // list, and the check for one more would fail.
        const std::size_t before = waited.size();
        box.Frames(1, 10ms);
        EXPECT_EQ(waited.size(), before + 1);
        EXPECT_EQ(waited.back(), 10ms);
    }
}

TEST(Tasks, AFailureIsLoggedAndTheFrameGoesOn) {
    support::Sandbox box;
    Scope scope;
    bool called = false;
    scope.Spawn(Failing());
    // This work shares scope and frame with the failing task, so it shows that the exception stops
    // neither.
    scope.After(0s, [&] { called = true; });
    box.Frames(1);
    EXPECT_TRUE(support::TookError("the task broke"));
    EXPECT_TRUE(called);
}

TEST(Scopes, EveryKindOfWorkEndsWithItsOwner) {
    using Ending = void (*)(std::unique_ptr<Object>&);
    // An owner can end in two ways: cancelled but still there, or destroyed with its pointer given
    // up. The list type is spelled out because two lambdas have no common type to deduce.
    for (const Ending end : std::initializer_list<Ending>{[](auto& owner) { owner->Cancel(); },
                                                          [](auto& owner) { Destroy(std::move(owner)); }}) {
        support::Sandbox box;
        auto owner = std::make_unique<Object>();
        // Work is given to this part while the ending is applied to the owner, so the end has to
        // reach down to it.
        const Scope part{owner.get()};
        Event<> event;
        int calls = 0;
        // Takes whatever it is passed, since the tween hands over a value and the other sources
        // nothing.
        const auto count = [&](auto...) { ++calls; };

        part.After(1s, count);
        part.Defer(count);
        part.Spawn(Tween(0, 1, 1s, count));
        event.Subscribe(part, count);
        // Joining at once makes sure that the call was handed over before the owner ends.
        std::thread{RunOnMainThread, part.Token(), count}.join();
        end(owner);

        event.Raise();
        // Two seconds outlast the delay and the tween, so a survivor would have been counted.
        box.Run(2s);
        EXPECT_EQ(calls, 0);
    }
}

TEST(Scopes, AHandleOutlastsACancelButNotADestroy) {
    support::Sandbox box;
    auto whole = std::make_unique<Object>();
    Object part{whole.get()};
    const Handle<Object> handle{part};

    whole->Cancel();
    bool called = false;
    // Cancelling ended the work so far, but the object still accepts new work.
    handle->Defer([&] { called = true; });
    box.Frames(1);
    EXPECT_TRUE(called);

    Destroy(std::move(whole));
    // The local part is still in scope, but its owner's destruction has emptied the handle, and
    // using it now throws.
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Cancel(), std::logic_error);
}

TEST(Events, AHandlerMayChangeTheSubscriptions) {
    Event<int> event;
    Scope first, second;
    Trace trace;
    event.Subscribe(first, [&](int) {
        trace.push_back("first");
        // This cancels the subscription whose handler is running. The lines below still use its
        // captures, so the event has to keep the handler alive until it returns.
        first.Cancel();
        second.Cancel();
        event.Subscribe(first, [&](int value) { trace.push_back(std::to_string(value)); });
    });
    event.Subscribe(second, [&](int) { trace.push_back("second"); });

    event.Raise(1);
    // The first raise skips the cancelled second handler and does not reach the one added during
    // it. That one gets 2 here and is then cleared, so 3 reaches nobody.
    event.RaiseAndClear(2);
    event.Raise(3);
    EXPECT_THAT(trace, ElementsAre("first", "2"));
}

TEST(Tweens, EndOnTheTargetUnlessTheyAreStopped) {
    support::Sandbox box;
    Scope scope;
    float brief = 0, lengthy = 0;
    scope.Spawn(Tween(0, 0.3f, 500ms, [&](float value) { brief = value; }));
    scope.Spawn(Tween(
        0, 10, 10s, [&](float value) { lengthy = value; }, Ease::Linear));
    box.Run(1s);
    StopAllTweens();
    // Long enough for the ten-second tween to finish if it had not been stopped. It stays at 1,
    // the value after one second of ten, and does not jump to its target.
    box.Run(20s);
    // Compared exactly: a finished tween must deliver the target itself, not a sum of steps close
    // to it.
    EXPECT_EQ(brief, 0.3f);
    EXPECT_FLOAT_EQ(lengthy, 1);
}

}  // namespace
