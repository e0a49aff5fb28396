#pragma once

#include "engine/Event.h"
#include "engine/Object.h"

namespace story {

class MainUI;
class SliderToggleButton;

/// The state of one device, and the widget that shows it.
///
/// A press takes effect when the widget's animation has ended. What the story or a save sets holds at once, and the
/// widget catches up, so that the commands after it read the same state live as in the catch-up.
class DeviceSwitch {
public:
    struct Wiring {
        engine::Handle<SliderToggleButton> MainUI::*widget;
        /// Raised with the old state, before each change. May be null.
        const engine::Event<bool>* onInteract = nullptr;
        /// What the new state does to the rest of the game. May be empty.
        std::function<void(bool isOpen)> apply = {};
    };

    DeviceSwitch(const engine::Scope* owner, bool isOpen, Wiring wiring);

    bool IsOpen() const { return isOpen; }
    /// The state once the animation has ended. This is the one to save: the story has been told of the press already.
    bool WillBeOpen() const { return willBeOpen; }
    bool IsAnimating() const { return isAnimating; }

    /// A press. One during the animation is ignored.
    void Toggle(bool playClickSound);
    void Set(bool open, bool playClickSound);
    /// Lets a press take effect without waiting for the animation.
    void Settle();

private:
    void HeadFor(bool open, bool playClickSound);
    Task<> Animate(bool playClickSound);

    Wiring wiring;
    bool isOpen;
    bool willBeOpen;
    bool isAnimating = false;
    engine::Scope animation;
};

}  // namespace story
