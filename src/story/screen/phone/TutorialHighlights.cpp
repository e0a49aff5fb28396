/*
 * Pulses controls by fading them between dimmed and full white until a flag says that the player
 * has used them. The pulses are coroutines that poll these flags, which click handlers and the On
 * methods set. When the player covers the target of an unfinished step, the matching Covered
 * method clears the flag and starts the pulse again.
 */
#include "story/screen/phone/TutorialHighlights.h"

#include "engine/Tween.h"
#include "ui/Controls.h"

namespace story {
namespace {

using engine::Color;
using Elements = TutorialHighlights::Elements;
using Paint = void (ui::Element::*)(Color) const;

constexpr float DimmedAlpha = 0.4f;
constexpr TimeSpan FadeTime = 500ms;

void PaintWhite(const Elements& elements, Paint paint, float alpha) {
    for (const ui::Element& element : elements) (element.*paint)(Color::White().WithAlpha(alpha));
}

// The elements are taken by value so that the coroutine's frame keeps them alive for the lambda,
// which refers to them throughout the tween.
Task<> Fade(Elements elements, Paint paint, float from, float to) {
    const auto apply = [&](float alpha) { PaintWhite(elements, paint, alpha); };
    co_await engine::Tween(from, to, FadeTime, apply, engine::Ease::Linear);
}

// The flag comes as a pointer so that the loop sees it change between fades; it must outlive the
// task.
Task<> PulseTintUntil(const bool* isClick, Elements elements) {
    // Checked once a round of two 500 ms fades: after a click at 0.1 s, the pulse still runs on to
    // 1 s.
    while (!*isClick) {
        co_await TutorialHighlights::FadeToImageTintAlpha(elements, DimmedAlpha);
        co_await TutorialHighlights::FadeToImageTintAlpha(elements, 1);
    }
    TutorialHighlights::ReturnBtnTintColor(elements);
}

}  // namespace

TutorialHighlights::TutorialHighlights(const engine::Scope& owner, const ui::Element& root)
    : plusBtn{root.Find("PlusToggleBtn")}, tabInput{root.Find<ui::TextField>("TabMessage").Input()}, scope(&owner) {
    for (const std::string key : {"HRM", "EOG", "EH", "RADIO"}) {
        // A std::map does not move its entries when others are inserted, so the click handler can
        // keep this reference.
        Device& device = devices[key];
        device.levers = {root.Find(key + "Off2OnAni"), root.Find(key + "On2OffAni")};
        root.Find<ui::Button>(key + "Btn").OnClick(scope, [&device] { device.isClick = true; });
    }
}

Task<> TutorialHighlights::HighlightPlusBtn() {
    return PulseTintUntil(&isPlusBtnClick, plusBtn);
}

void TutorialHighlights::HighlightDevice(const std::string& key) {
    // An unknown key makes at() throw std::out_of_range instead of adding an empty device.
    scope.Spawn(PulseDevice(&devices.at(key)));
}

void TutorialHighlights::HighlightTabInput() {
    // The last pulse may still be running out.
    tabInputPulse.Cancel();
    tabInputPulse.Spawn(PulseTabInput());
}

void TutorialHighlights::OnChoiceSent() {
    // With the step over, covering the options no longer starts the pulse again.
    isInChoiceTutorial = false;
    isTabInputClick = true;
}

void TutorialHighlights::OnSwitchesCovered() {
    // Tests and clears the flag together. If it was still false, the earlier pulse is waiting for
    // its click and no second one is started.
    if (isInPlusTutorial && std::exchange(isPlusBtnClick, false)) scope.Spawn(HighlightPlusBtn());
}

void TutorialHighlights::OnOptionsCovered() {
    if (isInChoiceTutorial && std::exchange(isTabInputClick, false)) HighlightTabInput();
}

Task<> TutorialHighlights::FadeToImageTintAlpha(Elements btns, float targetAlpha) {
    // The first element's alpha speaks for the whole group, and front() of an empty vector is
    // undefined, hence the check.
    if (!btns.empty()) co_await Fade(btns, &ui::Element::SetTint, btns.front().Tint().a, targetAlpha);
}

Task<> TutorialHighlights::FadeToImageAlpha(Elements btns, float targetAlpha) {
    if (btns.empty()) co_return;
    co_await Fade(btns, &ui::Element::SetBackgroundColor, btns.front().BackgroundColor().a, targetAlpha);
}

void TutorialHighlights::ReturnBtnTintColor(const Elements& btns) {
    PaintWhite(btns, &ui::Element::SetTint, 1);
}

void TutorialHighlights::ReturnBtnColor(const Elements& btns) {
    PaintWhite(btns, &ui::Element::SetBackgroundColor, 1);
}

Task<> TutorialHighlights::PulseDevice(Device* device) {
    isInPlusTutorial = true;
    co_await HighlightPlusBtn();
    co_await PulseTintUntil(&device->isClick, device->levers);
    isInPlusTutorial = false;
    // The next device must lead through the plus button again, so this flag is reset. The device's
    // own flag stays set, and a repeat with the same key skips the switch's pulse.
    isPlusBtnClick = false;
}

Task<> TutorialHighlights::PulseTabInput() {
    // Stays true after the field is clicked, until the choice is sent, so that OnOptionsCovered
    // can still restart the pulse.
    isInChoiceTutorial = true;
    while (!isTabInputClick) {
        co_await FadeToImageAlpha(tabInput, DimmedAlpha);
        co_await FadeToImageAlpha(tabInput, 1);
    }
    ReturnBtnColor(tabInput);
}

}  // namespace story
