/*
 * Keeps the player's volume settings apart from what is heard. A setter stores its value and then
 * passes it on; for the music, every change of setting, share or focus ends in one product of the
 * three. Clicks read the sound volume when they start.
 */
#include "common/StoryAudio.h"

#include "common/ResMgr.h"

namespace common {

StoryAudio::StoryAudio(std::vector<std::string> musicFolders)
    : music(this, std::move(musicFolders)),
      btnClickSound(ResMgr::Load<engine::AudioClip>("Sounds/ButtonClick")),
      toggleClickSound(ResMgr::Load<engine::AudioClip>("Sounds/ToggleClick")) {
    msgSentSound.SetClip(ResMgr::Load<engine::AudioClip>("Sounds/Message"));
}

void StoryAudio::Fields(engine::FieldReader& field) {
    field("backgroundMusic", music.source);
    field("msgSentSound", msgSentSound);
    field("btnClickSoundPrefab", btnClickSound);
    field("toggleClickSoundPrefab", toggleClickSound);
    field("fadeTime", music.fadeTime);
}

void StoryAudio::OnCreate() {
    ResetSettings();
}

void StoryAudio::OnFocus(bool focused) {
    focusFactor = focused || isBGMusicPlayingInBack ? 1 : 0;
    UpdateRealBGMVolume(bgmVolume);
}

void StoryAudio::ResetSettings() {
    isBGMusicPlayingInBack = false;
    // The share has to be set before the volume, whose setter applies the product. The focus
    // factor is left as it is.
    bgmShare = 1;
    SetBGMVolume(DefaultVolume);
    SetSoundVolume(DefaultVolume);
}

void StoryAudio::SetBGMVolume(float volume) {
    bgmVolume = volume;
    UpdateRealBGMVolume(volume);
}

void StoryAudio::SetSoundVolume(float volume) {
    soundVolume = volume;
    UpdateRealSoundsVolume(volume);
}

void StoryAudio::SetBGMAudioModifyVolumePercent(float share) {
    bgmShare = share;
    UpdateRealBGMVolume(bgmVolume);
}

void StoryAudio::UpdateRealBGMVolume(float volume) {
    // A setting of 0.5 with a share of 0.5 is heard at 0.25 in focus, and at 0 while muted.
    music.SetVolume(focusFactor * bgmShare * volume);
}

void StoryAudio::UpdateRealSoundsVolume(float volume) {
    // Only the message sound is reached here; a click that is already playing keeps its volume.
    msgSentSound.SetVolume(volume);
}

void StoryAudio::RestoreMusic(const std::string& savedId) {
    music.Restore(savedId.empty() ? std::string{DEFAULT_BGMUSIC_ID} : savedId);
}

// Each click has a source of its own, so that quick ones overlap instead of cutting each other off.
Task<> StoryAudio::PlayClick(Clip clip) const {
    engine::AudioSource click;
    click.SetClip(std::move(clip));
    click.SetVolume(soundVolume);
    click.Play();
    // The source belongs to this coroutine, so the wait keeps it alive for a second while the clip
    // sounds.
    co_await engine::Delay(1s);
}

}  // namespace common
