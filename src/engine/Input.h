#pragma once

#include <vector>

namespace engine {

enum class Key { LeftShift, RightAlt, Return, KeypadEnter };

/// The keys and the wheel. What the window reports between two frames holds for the whole of the second.
class Input {
public:
    void ReportKeyDown(Key key) { next.keysDown.push_back(key); }
    /// In notches; positive is away from the player.
    void ReportWheel(float steps) { next.wheelSteps += steps; }
    void BeginFrame();

    bool KeyWentDown(Key key) const;
    float WheelSteps() const { return current.wheelSteps; }

private:
    struct State {
        std::vector<Key> keysDown;
        float wheelSteps = 0;
    };

    State current;
    State next;
};

/// Whether the key went down in this frame.
bool KeyWentDown(Key key);
/// How far the wheel turned in this frame.
float WheelSteps();

}  // namespace engine
