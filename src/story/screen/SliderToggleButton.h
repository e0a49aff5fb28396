#pragma once

#include "common/UIFrameAnimator.h"
#include "story/screen/UISaveData.h"

namespace story {

/// The name of an animation's frames in a theme: "Timer" gives "Timer_Black".
std::string ThemedConfigName(std::string_view animation, UITheme theme);

/// The animated on/off switch on a device's button. It only shows a state; what that means is the device's affair.
class SliderToggleButton final : public engine::Component {
public:
    /// Adds its two animators to its own scene object.
    void Initialize(std::string_view key, ui::Element off2On, ui::Element on2Off, ui::Element off, ui::Element on,
                    bool initState, UITheme uiTheme);

    /// Flips the switch, with its animation. `onToggleFinished` is awaited before it can be used again.
    Task<bool> ToggleButton(bool playClickSound, std::function<Task<>()> onToggleFinished = {});
    /// Shows the state: lights its label, and lays out the animation that the next toggle will play.
    void HandleBool() const;

    bool State() const { return state; }
    /// False while a toggle runs.
    bool CanInteract() const { return canInteract; }

    /// Whether an animator with that key belongs to a switch.
    static bool IsSwitchAnimation(std::string_view aniKey);

private:
    common::UIFrameAnimator& AddAnimator(std::string_view key, std::string_view animation, ui::Element element,
                                         UITheme uiTheme) const;

    bool state = false;
    bool canInteract = true;
    ui::Element offVE;
    ui::Element onVE;
    engine::Handle<common::UIFrameAnimator> off2OnAni;
    engine::Handle<common::UIFrameAnimator> on2OffAni;
};

}  // namespace story
