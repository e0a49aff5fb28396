/*
 * Runs the devices that the player can switch on the screen, and the tuning of the radio. `Init`
 * connects the buttons; a click on the EOG, EH or radio must pass that device's permission before
 * it reaches the switch, while the HRM has none. Each switch is given its widget and its callbacks
 * in the constructor. A moved radio pin takes another path: `TuneTo` turns its position into a
 * quality, and `MixRadio` divides the volume between music and noise accordingly.
 */
#include "story/managers/PlayerInteractMgr.h"

#include "story/managers/AudioMgr.h"
#include "story/managers/Fraction.h"
#include "story/managers/PlayerData.h"
#include "story/managers/PlayerResMgr.h"
#include "story/screen/MainUI.h"

namespace story {
namespace {

constexpr float FirstRadioPinPos = 0.33f;
constexpr bool WithClick = true;
constexpr bool Silently = false;

void ShowHeartRate(bool monitorIsOn) {
    MainUI::instance->ToggleCardioAnis(monitorIsOn);
}

void MakeOxygen(bool eogIsOn) {
    PlayerResMgr::instance->SetEogIsOn(eogIsOn);
}

/// The radio takes the background music's place.
void HearRadio(bool radioIsOn) {
    auto& audio = *AudioMgr::instance;
    audio.SetAllRadioAudioModifyVolumePercent(radioIsOn ? 1 : 0);
    audio.SetBGMAudioModifyVolumePercent(radioIsOn ? 0 : 1);
}

// The two shares add up to 1: a quality of 0.7 gives the music 0.7 and the noise 0.3, and 0 leaves
// only noise.
void MixRadio(float quality) {
    auto& audio = *AudioMgr::instance;
    audio.SetRadioMusicModifyVolumePercent(quality);
    audio.SetRadioNoiseModifyVolumePercent(1 - quality);
}

}  // namespace

PlayerInteractMgr::PlayerInteractMgr()
    : hrm(this, true, {.widget = &MainUI::HRMAni, .apply = ShowHeartRate}),
      eog(this, false, {.widget = &MainUI::EOGAni, .onInteract = &OnEOGInteract, .apply = MakeOxygen}),
      eh(this, false, {.widget = &MainUI::EHAni, .onInteract = &OnEHInteract}),
      radio(this, false, {.widget = &MainUI::RadioAni, .onInteract = &OnRadioInteract, .apply = HearRadio}) {}

void PlayerInteractMgr::SetHRMIsOpen(bool open) {
    hrm.Set(open, WithClick);
}

// Without permission the request is dropped, not kept for later. The EH and the radio follow the
// same rule.
void PlayerInteractMgr::SetEOGIsOpen(bool open) {
    if (eogCanInteract) eog.Set(open, WithClick);
}

void PlayerInteractMgr::SetEHIsOpen(bool open) {
    if (ehCanInteract) eh.Set(open, WithClick);
}

void PlayerInteractMgr::SetRadioIsOpen(bool open) {
    if (radioCanInteract) radio.Set(open, WithClick);
}

// A request that comes during the animation is dropped, not queued. Otherwise the task ends only
// when the animation does, so a caller that awaits it goes on with the switch at rest.
Task<> PlayerInteractMgr::ToggleHRMButton(bool setValue) {
    if (setValue == hrm.IsOpen() || hrm.IsAnimating()) co_return;
    hrm.Toggle(WithClick);
    while (hrm.IsAnimating()) co_await engine::NextFrame();
}

// `ignoreCanInteract` lets a caller switch the device while the player may not. The button itself
// passes false.
void PlayerInteractMgr::ToggleEOGButton(bool ignoreCanInteract) {
    if (ignoreCanInteract || eogCanInteract) eog.Toggle(WithClick);
}

void PlayerInteractMgr::ToggleEHButton(bool ignoreCanInteract, bool playClickSound) {
    if (ignoreCanInteract || ehCanInteract) eh.Toggle(playClickSound);
}

void PlayerInteractMgr::ToggleRadioButton(bool ignoreCanInteract, bool playClickSound) {
    if (ignoreCanInteract || radioCanInteract) radio.Toggle(playClickSound);
}

void PlayerInteractMgr::SetEHCanInteract(bool allowed) {
    // Ends a delayed permission that is still pending. Without this, a ban set during the delay
    // would be lifted when the delay ran out.
    allowingEH.Cancel();
    ehIsAboutToBeAllowed = false;
    ehCanInteract = allowed;
}

void PlayerInteractMgr::AllowEHAfter(TimeSpan delay) {
    // The delay itself is not saved. This flag makes `Save` write the permission as already given,
    // so a load during the wait does not lose it.
    ehIsAboutToBeAllowed = true;
    allowingEH.After(delay, [this] { SetEHCanInteract(true); });
}

void PlayerInteractMgr::EnableRadioMusic(const std::string& audioClipId, float initQuality,
                                         float finalPosPercentOffset) {
    auto clip = LoadMusic(audioClipId);
    // Checked before anything is changed, so an unknown id leaves the present tuning, music and
    // mix alone.
    if (!clip) return engine::LogError("传入的音乐资源ID不存在！请检查！");  // there is no such music

    // Worked out from where the pin stands now, so the pin has to be in place before this call.
    tuning = RadioTuning::Near(MainUI::instance->GetRadioPinPos(), initQuality, finalPosPercentOffset, audioClipId);
    AudioMgr::instance->ChangeRadioMusic(std::move(clip));
    MixRadio(initQuality);
}

void PlayerInteractMgr::DisableRadioMusic() {
    // With the tuning reset, `TuneTo` ignores the pin, and the mix stays at pure noise until music
    // is enabled again.
    tuning = {};
    AudioMgr::instance->ChangeRadioMusic(nullptr);
    MixRadio(0);
}

void PlayerInteractMgr::ChangeNowRadioMusic(const std::string& audioClipId) {
    auto clip = LoadMusic(audioClipId);
    if (!clip) return engine::LogError("配置有误，找不到对应ID的音乐资源，请检查！");  // there is no such music

    // Only the music changes. The place on the dial and the present mix stay, so the new piece is
    // heard as clearly as the old one was.
    tuning.musicId = audioClipId;
    AudioMgr::instance->ChangeRadioMusic(std::move(clip));
}

void PlayerInteractMgr::TuneTo(float pinPos) const {
    if (tuning.IsTuned()) MixRadio(tuning.QualityAt(pinPos));
}

void PlayerInteractMgr::ToggleWarningAni(bool targetValue) {
    MainUI::instance->ToggleWarningAni(targetValue);
}

// Both `Initialize` and `Load` call this, so either way of starting a story connects the controls.
void PlayerInteractMgr::Init() {
    auto& screen = *MainUI::instance;
    screen.HRMButton.OnClick(*this, [this] { Spawn(ToggleHRMButton(!hrm.IsOpen())); });
    screen.EOGButton.OnClick(*this, [this] { ToggleEOGButton(/*ignoreCanInteract=*/false); });
    screen.EHButton.OnClick(*this, [this] { ToggleEHButton(/*ignoreCanInteract=*/false, WithClick); });
    screen.RadioButton.OnClick(*this, [this] { ToggleRadioButton(/*ignoreCanInteract=*/false, WithClick); });
    screen.OnRadioPinChangedEvent.Subscribe(*this, [this](float pinPos) { TuneTo(pinPos); });
}

void PlayerInteractMgr::Initialize() {
    Init();
    eogCanInteract = false;
    ehCanInteract = false;
    radioCanInteract = false;
    MainUI::instance->DoSetRadioPin(FirstRadioPinPos);
}

// The EOG's state is saved with the resources.
void PlayerInteractMgr::Save(PlayerData& playerData) {
    const auto& screen = *MainUI::instance;
    playerData.eogCanInteract = eogCanInteract;
    playerData.ehCanInteract = ehCanInteract || ehIsAboutToBeAllowed;
    playerData.radioCanInteract = radioCanInteract;
    playerData.hrmIsOpen = hrm.WillBeOpen();
    playerData.ehIsOpen = eh.WillBeOpen();
    playerData.radioIsOpen = radio.WillBeOpen();
    playerData.radioPinPos = screen.GetRadioPinPos();
    playerData.warningAniIsOn = screen.WarningIsOn();

    // An untuned radio writes nothing, so a fresh record keeps its `radioPinFinalPos` of -1, by
    // which `Load` knows that there is no tuning to restore.
    if (!tuning.IsTuned()) return;
    playerData.radioPinFinalPos = tuning.finalPos;
    playerData.qualityPerPosPercent = tuning.fadeDistance;
    playerData.nowRadioMusicId = tuning.musicId;
}

// The EOG is always off after a load.
Task<> PlayerInteractMgr::Load(PlayerData& playerData) {
    co_await engine::NextFrame();
    auto& screen = *MainUI::instance;
    Init();
    // Goes to the switches directly, because `SetEHIsOpen` and `SetRadioIsOpen` would refuse
    // without permission. A device saved as open but barred to the player is thus restored as
    // open.
    eh.Set(playerData.ehIsOpen, Silently);
    radio.Set(playerData.radioIsOpen, Silently);
    hrm.Set(playerData.hrmIsOpen, WithClick);
    eogCanInteract = playerData.eogCanInteract;
    ehCanInteract = playerData.ehCanInteract;
    radioCanInteract = playerData.radioCanInteract;

    screen.DoSetRadioPin(AsFraction(playerData.radioPinPos));
    if (playerData.radioPinFinalPos >= 0) {
        tuning = {playerData.radioPinFinalPos, playerData.qualityPerPosPercent, playerData.nowRadioMusicId};
        AudioMgr::instance->ChangeRadioMusic(LoadMusic(tuning.musicId));
        // The pin was placed before the tuning was known, so the mix has to be worked out here
        // from its position.
        TuneTo(screen.GetRadioPinPos());
    }
    ToggleWarningAni(playerData.warningAniIsOn);
}

}  // namespace story
