/*
 * Relays the story's requests to the screen by raising events that the platform's controller
 * answers, and drives the animators that the controller has put into its handles. Init has to run
 * first, since the heart rate, points and timer methods use those handles without testing them.
 * Values come back through a float reference that a subscriber overwrites. A beating and a flat
 * cardiogram share one place on the screen, and the methods here show at most one of them.
 */
#include "story/screen/MainUI.h"

#include "common/IntroFade.h"
#include "common/PlatformTool.h"
#include "story/managers/DataMgr.h"
#include "story/managers/PlayerInteractMgr.h"
#include "story/managers/PlayerResMgr.h"
#include "story/screen/MobileUIController.h"
#include "story/screen/PCUIController.h"

namespace story {
namespace {

/// The cardiogram's frames are drawn for this heart rate.
constexpr float HeartRateAtSpeedOne = 60;

/// -1 when nobody answers.
float Ask(const MainUI::GetValueEvent& event) {
    // Lies outside the range that ReadBar accepts, so a bar without a subscriber is caught there.
    float value = -1;
    event.Raise(value);
    return value;
}

// Values outside the range are replaced, not clamped: 0.4 passes, but both -0.1 and 1.1 are logged
// and read as 1. NaN fails the comparisons and ends the same way.
float ReadBar(const MainUI::GetValueEvent& event, std::string_view barName) {
    const float value = Ask(event);
    if (0 <= value && value <= 1) return value;
    engine::LogError("MainUI.Get{}Percent()未拿到合法值！已默认返回1。", barName);  // no valid value
    return 1;
}

// Serves both directions, from DataMgr into the save and back, so a further ending has to be added
// here just once.
void CopyEndings(const auto& from, auto& to) {
    to.end1 = from.end1;
    to.end2 = from.end2;
    to.end3 = from.end3;
    to.end4 = from.end4;
    to.end5 = from.end5;
}

}  // namespace

void MainUI::Init() {
    if (common::PlatformTool::IsDesktop()) {
        pcUI = Host().Find<PCUIController>();
        // Returning here skips the error below, which both platforms share.
        if (pcUI) return pcUI->Initialize(*this);
    } else {
        mobileUI = Host().Find<MobileUIController>();
        if (mobileUI) return mobileUI->Initialize(*this);
    }
    engine::LogError("{} has no screen controller for this platform", Host().Name());
}

void MainUI::Initialize(const UISaveData*) {
    Init();
}

void MainUI::Save(UISaveData& uiSaveData) {
    CopyEndings(*DataMgr::instance, uiSaveData);
    uiSaveData.IsValid = true;
    uiSaveData.skipButtonState = skipBtnState;
}

// Nothing here waits: co_return is what makes the body a coroutine, as the interface's return type
// asks.
Task<> MainUI::Load(UISaveData& uiSaveData) {
    CopyEndings(uiSaveData, *DataMgr::instance);
    skipBtnState = uiSaveData.skipButtonState;  // first, since the phone's controller reads it
    Init();
    co_return;
}

float MainUI::GetO2Percent() const {
    return ReadBar(OnGetO2Value, "O2");
}

float MainUI::GetH2OPercent() const {
    return ReadBar(OnGetH2OValue, "H2O");
}

float MainUI::GetENGPercent() const {
    return ReadBar(OnGetENGValue, "ENG");
}

void MainUI::SetHeartRate(int value) const {
    const bool beats = value > 0;
    HRNumLabel.SetText(std::to_string(beats ? value : 0));
    // A rate of 90 plays at speed 1.5. At 0 or below the speed stays as it was, since the flat
    // line is shown instead.
    if (beats) cardiogramAni->SetSpeed(static_cast<float>(value) / HeartRateAtSpeedOne);
    // While the monitor is closed, the number and speed are still updated but neither cardiogram
    // is brought up.
    if (PlayerInteractMgr::instance->HRMIsOpen()) ShowCardiograms(beats, !beats);
}

void MainUI::ToggleCardioAnis(bool turnOn) const {
    const bool beats = PlayerResMgr::instance->HeartRate() > 0;
    ShowCardiograms(turnOn && beats, turnOn && !beats);
    HRNumLabel.SetDisplayed(turnOn);
}

Task<> MainUI::ToggleCardioAnis(TimeSpan delay) const {
    co_await engine::Delay(delay);
    // The rate is read after the wait, so the animator that is asked fits the rate at that moment
    // and not at the call.
    const Animator& current = PlayerResMgr::instance->HeartRate() > 0 ? cardiogramAni : cardiogramZeroAni;
    ToggleCardioAnis(!current->AinIsShow());
}

void MainUI::ShowCardiograms(bool beating, bool flat) const {
    cardiogramAni->ToggleAniShow(beating, /*syncDisplay=*/false);
    cardiogramZeroAni->ToggleAniShow(flat, /*syncDisplay=*/false);
}

void MainUI::TogglePointsAni(bool newValue) const {
    pointsAni->ToggleAniShow(newValue, /*syncDisplay=*/true);
    OnTogglePointsAni.Raise(newValue);
}

void MainUI::ToggleTimerAni(bool turnOn) const {
    timerAni->ToggleAniShow(turnOn, /*syncDisplay=*/true);
}

// The loop starts without a frame's delay, in which a save would miss it and switching it off would be overruled.
void MainUI::ToggleWarningAni(bool targetValue) const {
    // Unset unless AddWarningAnimator has run, which the phone's controller does not call.
    if (!WarningAni) return;
    if (targetValue) return WarningAni->Spawn(WarningAni->PlayLoop(1, 0));
    WarningAni->ResetAni();
    WarningAni->CancelPlayLoop();
}

void MainUI::CancelAllAniLoop() const {
    for (auto* animator : Host().FindAll<common::UIFrameAnimator>()) {
        animator->CancelPlayLoop();
        if (SliderToggleButton::IsSwitchAnimation(animator->AniKey())) animator->CancelPlayOnce();
    }
}

void MainUI::CallPlayerChoiceAdded(ui::Button newAddedBtn, std::function<void()> onConfirmChoice) const {
    OnPlayerChoiceAdded.Raise(std::move(newAddedBtn), std::move(onConfirmChoice));
}

// Skips ReadBar's check, so the -1 reaches the caller without a log entry.
float MainUI::GetRadioPinPos() const {
    return Ask(OnGetRadioPos);
}

void MainUI::SetSkipBtnState(bool state) {
    skipBtnState = state;
    SkipButton.SetDisplayed(state);
}

void MainUI::RegisterImageMagnify(engine::Scope& scope, const ui::Element& imageMessageParent,
                                  ui::SpritePtr toShow) const {
    Magnifier().Register(scope, imageMessageParent, std::move(toShow));
}

Task<> MainUI::PlayFadeInAniOnce() const {
    return common::PlayIntroFade(StudioLogoVE, FadeInOutParentVE);
}

void MainUI::DoUILocalize(const common::InterfaceTexts& keyValue) const {
    if (mobileUI) mobileUI->DoLocalize(keyValue);
}

float MainUI::NowDPIScale() {
    return common::PlatformTool::NowDPIScale();
}

}  // namespace story
