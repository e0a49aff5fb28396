/*
 * Runs an on/off switch drawn as two animations, one for each direction, of which only the one
 * that leaves the current state is visible. Initialize must come first, as it creates both
 * animators and shows the starting state. ToggleButton then plays the visible animation, flips the
 * state and has HandleBool swap the two.
 */
#include "story/screen/SliderToggleButton.h"

#include "engine/Text.h"
#include "story/managers/AudioMgr.h"

namespace story {
namespace {

constexpr std::string_view Off2On = "Off2On";
constexpr std::string_view On2Off = "On2Off";

constexpr engine::Color Lit = engine::Color::White();
constexpr engine::Color Dimmed{0.5f, 0.5f, 0.5f, 1};

}  // namespace

std::string ThemedConfigName(std::string_view animation, UITheme theme) {
    return fmt::format("{}_{}", animation, theme == UITheme::Black ? "Black" : "White");
}

bool SliderToggleButton::IsSwitchAnimation(std::string_view aniKey) {
    return engine::Contains(aniKey, Off2On) || engine::Contains(aniKey, On2Off);
}

void SliderToggleButton::Initialize(std::string_view key, ui::Element off2On, ui::Element on2Off, ui::Element off,
                                    ui::Element on, bool initState, UITheme uiTheme) {
    state = initState;
    offVE = std::move(off);
    onVE = std::move(on);
    off2OnAni = AddAnimator(key, Off2On, std::move(off2On), uiTheme);
    on2OffAni = AddAnimator(key, On2Off, std::move(on2Off), uiTheme);
    HandleBool();
}

common::UIFrameAnimator& SliderToggleButton::AddAnimator(std::string_view key, std::string_view animation,
                                                         ui::Element element, UITheme uiTheme) const {
    auto& animator = Host().Add<common::UIFrameAnimator>();
    animator.Initialize(ThemedConfigName(animation, uiTheme), std::move(element), fmt::format("{}{}", key, animation));
    return animator;
}

// The visible animation is the one that starts from the present state: with `state` true, on2Off
// shows and the "on" label is lit.
void SliderToggleButton::HandleBool() const {
    on2OffAni->AniVisualElement().SetVisible(state);
    off2OnAni->AniVisualElement().SetVisible(!state);
    onVE.SetTint(state ? Lit : Dimmed);
    offVE.SetTint(state ? Dimmed : Lit);
}

// The caller has to ask CanInteract first, because nothing here turns away a second call during a
// toggle.
Task<bool> SliderToggleButton::ToggleButton(bool playClickSound, std::function<Task<>()> onToggleFinished) {
    canInteract = false;
    if (playClickSound) AudioMgr::instance->PlayToggleClickSound();

    common::UIFrameAnimator& leaving = state ? *on2OffAni : *off2OnAni;
    common::UIFrameAnimator& next = state ? *off2OnAni : *on2OffAni;
    co_await leaving.PlayOnce(1, 1);
    // Reset while still hidden, before HandleBool brings it into view.
    next.ResetAni();
    state = !state;
    HandleBool();

    // The callback already sees the new state, and the switch stays locked until it ends.
    if (onToggleFinished) co_await onToggleFinished();
    canInteract = true;
    co_return true;
}

}  // namespace story
