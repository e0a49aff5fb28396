/*
 * Plays the radio as two looping sources, noise and music, whose heard volumes are products of the
 * radio volume, a share for the whole and a share for each source. The radio's setters store their
 * own factor and then go through UpdateRealRadioVolume, so no factor overwrites another. The
 * screen's sliders drive the volumes, Save reads them and ApplySettings writes them, so MainUI
 * must exist before these run. Background music is saved by id and comes back in two steps, the
 * second when the game load is over.
 */
#include "story/managers/AudioMgr.h"

#include "common/ResMgr.h"
#include "common/ResourcesPathConfig.h"
#include "story/managers/Fraction.h"
#include "story/managers/GameMgr.h"
#include "story/managers/PlayerData.h"
#include "story/screen/MainUI.h"
#include "story/screen/PCUIController.h"

namespace story {

using common::ResourcesPathConfig::MusicPathPrefix;

std::shared_ptr<const engine::AudioClip> LoadMusic(std::string_view musicId) {
    return common::FindMusic({MusicPathPrefix}, musicId);
}

AudioMgr::AudioMgr() : SingletonMono(std::vector{MusicPathPrefix}) {
    radioNoise.SetClip(common::ResMgr::Load<engine::AudioClip>("Sounds/RadioNoise"));
    radioNoise.loop = true;
    radioMusic.loop = true;
}

void AudioMgr::Fields(engine::FieldReader& field) {
    StoryAudio::Fields(field);
    field("radioNoise", radioNoise);
    field("radioMusic", radioMusic);
}

void AudioMgr::InitialVolumeSettings() {
    const auto& screen = *MainUI::instance;
    screen.BGMVolumeSetting.OnChange(*this, [this](float volume) { SetBGMVolume(volume); });
    screen.RadioVolumeSetting.OnChange(*this, [this](float volume) { SetRadioVolume(volume); });
    screen.SoundVolumeSetting.OnChange(*this, [this](float volume) { SetSoundVolume(volume); });
}

// The radio's volume contains FocusFactor(), so it is worked out again from the stored
// radioVolume, after the base class has handled the change.
void AudioMgr::OnFocus(bool focused) {
    StoryAudio::OnFocus(focused);
    UpdateRealRadioVolume(radioVolume);
}

void AudioMgr::SetRadioVolume(float volume) {
    radioVolume = volume;
    UpdateRealRadioVolume(volume);
}

void AudioMgr::UpdateRealRadioVolume(float volume) {
    // With a focus factor of 1, a whole share of 0.5 and a volume of 0.8, wholeRadio is 0.4. A
    // noise share of 1 then gives 0.4, and a music share of 0.25 gives 0.1.
    const float wholeRadio = FocusFactor() * allRadioShare * volume;
    radioNoise.SetVolume(wholeRadio * radioNoiseShare);
    radioMusic.SetVolume(wholeRadio * radioMusicShare);
    if (!radioNoise.IsPlaying()) radioNoise.Play();
    if (!radioMusic.IsPlaying()) radioMusic.Play();
}

void AudioMgr::SetRadioNoiseModifyVolumePercent(float share) {
    radioNoiseShare = AsFraction(share);
    UpdateRealRadioVolume(radioVolume);
}

void AudioMgr::SetRadioMusicModifyVolumePercent(float share) {
    radioMusicShare = AsFraction(share);
    UpdateRealRadioVolume(radioVolume);
}

void AudioMgr::SetAllRadioAudioModifyVolumePercent(float share) {
    allRadioShare = share;
    UpdateRealRadioVolume(radioVolume);
}

void AudioMgr::ChangeRadioMusic(std::shared_ptr<const engine::AudioClip> clip) {
    radioMusic.SetClip(std::move(clip));
    radioMusic.Play();
}

void AudioMgr::Initialize(const UISaveData*) {
    ResetSettings();
    ApplySettings(UISaveData{});
}

void AudioMgr::Save(UISaveData& uiSaveData) {
    const auto& screen = *MainUI::instance;
    uiSaveData.bgmVolume = screen.BGMVolumeSetting.Value();
    uiSaveData.radioVolume = screen.RadioVolumeSetting.Value();
    uiSaveData.soundVolume = screen.SoundVolumeSetting.Value();
    uiSaveData.isBgmPlayingInBack = IsBGMusicPlayingInBack();
}

// The record is used after the suspension, so the caller must keep it alive until the task ends.
Task<> AudioMgr::Load(UISaveData& uiSaveData) {
    co_await engine::NextFrame();
    ApplySettings(uiSaveData);
}

void AudioMgr::ApplySettings(const UISaveData& settings) {
    SetBGMVolume(AsFraction(settings.bgmVolume));
    SetRadioVolume(AsFraction(settings.radioVolume));
    SetSoundVolume(AsFraction(settings.soundVolume));
    ChangeIsBgmPlayingInBack(settings.isBgmPlayingInBack);

    const auto& screen = *MainUI::instance;
    // The sliders are set from the getters and not from the record, so they show the volumes that
    // were applied after the limiting above.
    screen.BGMVolumeSetting.SetValue(BGMVolume());
    screen.RadioVolumeSetting.SetValue(RadioVolume());
    screen.SoundVolumeSetting.SetValue(SoundVolume());
    if (auto* desktop = screen.PcUI()) desktop->BindBgmPlayingInBackground(IsBGMusicPlayingInBack());
}

void AudioMgr::Initialize() {
    StartDefaultMusic();
}

void AudioMgr::Save(PlayerData& playerData) {
    playerData.bgMusicId = NowBGMusicId();
}

Task<> AudioMgr::Load(PlayerData& playerData) {
    co_await engine::NextFrame();
    RestoreMusic(playerData.bgMusicId);
    GameMgr::instance->OnGameLoadOver.Subscribe(*this, [this] { StartRestoredMusic(); });
}

}  // namespace story
