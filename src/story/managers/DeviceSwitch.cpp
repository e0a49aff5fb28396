/*
 * Changes a device's state in two steps: HeadFor sets the target and starts at most one animation,
 * and Settle turns the target into the actual state and applies it. Toggle leaves the settling to
 * the animation's end, while Set does it at once.
 */
#include "story/managers/DeviceSwitch.h"

#include "story/screen/MainUI.h"

namespace story {

DeviceSwitch::DeviceSwitch(const engine::Scope* owner, bool isOpen, Wiring wiring)
    : wiring(std::move(wiring)), isOpen(isOpen), willBeOpen(isOpen), animation(owner) {}

void DeviceSwitch::Toggle(bool playClickSound) {
    if (!isAnimating) HeadFor(!isOpen, playClickSound);
}

void DeviceSwitch::Set(bool open, bool playClickSound) {
    if (open != willBeOpen) HeadFor(open, playClickSound);
    Settle();
}

void DeviceSwitch::Settle() {
    // After a Set during the animation the state has settled already, so the call at the
    // animation's end must not apply it twice.
    if (isOpen == willBeOpen) return;
    isOpen = willBeOpen;
    if (wiring.apply) wiring.apply(isOpen);
}

// The event comes last: a subscriber runs the story on, which may save the game or set this very switch.
void DeviceSwitch::HeadFor(bool open, bool playClickSound) {
    willBeOpen = open;
    if (!std::exchange(isAnimating, true)) animation.Spawn(Animate(playClickSound));
    if (wiring.onInteract) wiring.onInteract->Raise(!open);
}

Task<> DeviceSwitch::Animate(bool playClickSound) {
    // The loop rereads the target on each pass, so a Set during the animation turns the widget
    // back without a second coroutine.
    const MainUI::Switch widget = *MainUI::instance.*wiring.widget;
    while (widget && widget->State() != willBeOpen) co_await widget->ToggleButton(playClickSound);
    isAnimating = false;
    Settle();
}

}  // namespace story
