#pragma once

#include <functional>

#include "engine/Task.h"

namespace engine {

enum class Ease { Linear, OutQuad };

/// Moves a value from `from` to `to`, handing it to `apply` once in every frame; the last value is exactly `to`.
/// Await it, or spawn it in a scope; cancelling that scope stops it where it is.
Task<> Tween(float from, float to, TimeSpan duration, std::function<void(float)> apply, Ease ease = Ease::OutQuad);

/// Stops every running tween where it is. None of them completes, so whatever awaits one does not go on.
void StopAllTweens();

}  // namespace engine
