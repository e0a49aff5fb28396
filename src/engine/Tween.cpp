#include "engine/Tween.h"

#include <cmath>

#include "engine/Scheduler.h"
#include "engine/Scope.h"
#include "engine/Services.h"

namespace engine {
namespace {

struct RunningTweens : Scope {};

float Eased(float progress, Ease ease) {
    return ease == Ease::Linear ? progress : progress * (2 - progress);
}

}  // namespace

Task<> Tween(float from, float to, TimeSpan duration, std::function<void(float)> apply, Ease ease) {
    const Lifetime running = Service<RunningTweens>().Token();
    TimeSpan elapsed;
    while (true) {
        co_await NextFrame();
        if (running.Ended()) co_await Delay(TimeSpan::Max());

        elapsed += DeltaTime();
        if (elapsed >= duration) break;
        apply(std::lerp(from, to, Eased(static_cast<float>(elapsed.TotalSeconds() / duration.TotalSeconds()), ease)));
    }
    apply(to);
}

void StopAllTweens() {
    Service<RunningTweens>().Cancel();
}

}  // namespace engine
