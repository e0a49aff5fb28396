#pragma once

#include <vector>

namespace engine {

enum class Key { LeftShift, RightAlt, Return, KeypadEnter };

/// The pointer, in pixels from the top left of the window, and its left button.
struct Pointer {
    float x = 0;
    float y = 0;
    bool isDown = false;
};

/// The keys, the wheel and the pointer. What the window reports between two frames holds for the whole of the second.
class Input {
public:
    void ReportKeyDown(Key key) { next.keysDown.push_back(key); }
    /// In notches; positive is away from the player.
    void ReportWheel(float steps) { next.wheelSteps += steps; }
    void ReportPointer(Pointer pointer) { next.pointer = pointer; }
    void BeginFrame();

    bool KeyWentDown(Key key) const;
    float WheelSteps() const { return current.wheelSteps; }
    Pointer PointerState() const { return current.pointer; }

private:
    struct State {
        std::vector<Key> keysDown;
        float wheelSteps = 0;
        Pointer pointer;
    };

    State current;
    State next;
};

/// Whether the key went down in this frame.
bool KeyWentDown(Key key);
/// How far the wheel turned in this frame.
float WheelSteps();
Pointer PointerState();

}  // namespace engine
