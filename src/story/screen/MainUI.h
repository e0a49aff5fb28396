#pragma once

#include "common/ScreenRules.h"
#include "common/SingletonMono.h"
#include "engine/Event.h"
#include "story/screen/SliderToggleButton.h"
#include "ui/Controls.h"
#include "ui/MessageList.h"

namespace story {

class MobileUIController;
class PCUIController;

/// The one way from the main story to its screen. It has no layout of its own: the platform's controller, a
/// component of the same object, fills in the elements and sizes and subscribes to the events.
class MainUI final : public common::SingletonMono<MainUI>, public IUISaveLoader {
public:
    using Animator = engine::Handle<common::UIFrameAnimator>;
    using Switch = engine::Handle<SliderToggleButton>;
    /// Its subscriber writes the value that it reports.
    using GetValueEvent = engine::Event<float&>;

    /// Has the platform's controller bind the screen.
    void Init();
    void Initialize(const UISaveData* uiSaveData) override;
    void Save(UISaveData& uiSaveData) override;
    Task<> Load(UISaveData& uiSaveData) override;

    /// Each is null where its platform is not the build's, and before `Init`.
    PCUIController* PcUI() const { return pcUI; }
    MobileUIController* MobileUI() const { return mobileUI; }

    // The bars, as fractions. One that reports no fraction is a logged error, and reads as full.

    void SetO2Percent(float setValue) const { OnSetO2Value.Raise(setValue); }
    void SetH2OPercent(float setValue) const { OnSetH2OValue.Raise(setValue); }
    void SetENGPercent(float setValue) const { OnSetENGValue.Raise(setValue); }
    float GetO2Percent() const;
    float GetH2OPercent() const;
    float GetENGPercent() const;

    // The heart rate and the animations.

    void SetHeartRate(int value) const;
    /// Shows or hides the cardiogram and the number.
    void ToggleCardioAnis(bool turnOn) const;
    /// Waits, and then shows them if they are hidden and hides them if they are shown.
    Task<> ToggleCardioAnis(TimeSpan delay) const;
    void TogglePointsAni(bool newValue) const;
    void ToggleTimerAni(bool turnOn) const;
    /// The state holds at once. A screen without a warning has none.
    void ToggleWarningAni(bool targetValue) const;
    bool WarningIsOn() const { return WarningAni && WarningAni->AniIsOn(); }
    void CancelAllAniLoop() const;

    // Notices to the input area.

    void CallPlayerChoiceAdded(ui::Button newAddedBtn, std::function<void()> onConfirmChoice) const;
    void CallEnterWaitTime() const { OnEnterWaitTime.Raise(); }
    void CallEnterInvisibleChoice() const { OnEnterInvisibleChoice.Raise(); }

    // The radio's pin.

    void DoSetRadioPin(float percent) const { OnSetRadioPos.Raise(percent); }
    /// -1 while no controller has bound the pin.
    float GetRadioPinPos() const;
    /// For the controller, when the player has moved it.
    void CallNewSetRadioPin(float percent) const { OnRadioPinChangedEvent.Raise(percent); }

    bool SkipBtnState() const { return skipBtnState; }
    void SetSkipBtnState(bool state);

    common::Magnifier Magnifier() const { return {ImageMask, MagnifiedImage}; }
    /// For a row's `dress`, with the bubble and the scope that it is given.
    void RegisterImageMagnify(engine::Scope& scope, const ui::Element& imageMessageParent, ui::SpritePtr toShow) const;

    Task<> PlayFadeInAniOnce() const;
    void DoUILocalize(const common::InterfaceTexts& keyValue) const;
    static float NowDPIScale();

    // What the controller fills in.

    /// Its rows are the posted messages.
    ui::MessageList MessageWindow;
    ui::ScrollView PlayerChoiceWindow;
    ui::Label HRNumLabel;
    ui::Element MagnifiedImage;
    ui::Element ImageMask;
    ui::Element StudioLogoVE;
    ui::Element FadeInOutParentVE;
    ui::Button HRMButton;
    ui::Button EOGButton;
    ui::Button EHButton;
    ui::Button RadioButton;
    ui::Button SkipButton;
    ui::Button LoadButton;
    ui::Slider BGMVolumeSetting;
    ui::Slider RadioVolumeSetting;
    ui::Slider SoundVolumeSetting;

    Animator pointsAni;
    Animator timerAni;
    Animator cardiogramAni;
    Animator cardiogramZeroAni;
    Animator WarningAni;
    Switch HRMAni;
    Switch EOGAni;
    Switch EHAni;
    Switch RadioAni;

    // In layout pixels.
    float MsgFontSize = 0;
    float SystemMsgFontSize = 0;
    float PlayerChoiceFontSize = 0;
    float PlayerInputFontSize = 0;
    float BorderRadius = 0;

    bool PointerInMessageWindow = false;
    bool PointerInChoiceWindow = false;

    // What the controller subscribes to.

    engine::Event<float> OnSetO2Value;
    engine::Event<float> OnSetH2OValue;
    engine::Event<float> OnSetENGValue;
    GetValueEvent OnGetO2Value;
    GetValueEvent OnGetH2OValue;
    GetValueEvent OnGetENGValue;
    engine::Event<bool> OnTogglePointsAni;
    /// A reply's button, and what confirms that reply.
    engine::Event<ui::Button, std::function<void()>> OnPlayerChoiceAdded;
    engine::Event<> OnEnterWaitTime;
    engine::Event<> OnEnterInvisibleChoice;
    engine::Event<float> OnSetRadioPos;
    GetValueEvent OnGetRadioPos;

    /// For the radio: the player has moved the pin.
    engine::Event<float> OnRadioPinChangedEvent;

private:
    void ShowCardiograms(bool beating, bool flat) const;

    PCUIController* pcUI = nullptr;
    MobileUIController* mobileUI = nullptr;
    bool skipBtnState = false;
};

}  // namespace story
