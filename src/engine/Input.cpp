/*
 * Collects reports in `next` and answers questions from `current`, which changes only in
 * `BeginFrame`. The free functions ask the `Input` service.
 */
#include "engine/Input.h"

#include <algorithm>
#include <utility>

#include "engine/Services.h"

namespace engine {

void Input::BeginFrame() {
    current = std::exchange(next, {});
    // Keys and wheel start from nothing, but an unreported pointer keeps its place and button.
    next.pointer = current.pointer;
}

bool Input::KeyWentDown(Key key) const {
    return std::ranges::find(current.keysDown, key) != current.keysDown.end();
}

bool KeyWentDown(Key key) {
    return Service<Input>().KeyWentDown(key);
}

float WheelSteps() {
    return Service<Input>().WheelSteps();
}

Pointer PointerState() {
    return Service<Input>().PointerState();
}

}  // namespace engine
