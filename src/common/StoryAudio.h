#pragma once

#include "common/MusicTrack.h"
#include "engine/Component.h"

namespace common {

/// What the audio managers of both stories are: the music, the message sound and the clicks, their volumes, and the
/// silence while the game has no focus. A manager derives from `SingletonMono<Manager, StoryAudio>`.
class StoryAudio : public engine::Component {
public:
    static constexpr std::string_view DEFAULT_BGMUSIC_ID = "背景";
    static constexpr float DefaultVolume = 0.5f;

    /// Music is looked for in each of `musicFolders` in turn. The sounds are the shipped ones, unless the scene sets
    /// others.
    explicit StoryAudio(std::vector<std::string> musicFolders);

    void Fields(engine::FieldReader& field);

    float BGMVolume() const { return bgmVolume; }
    void SetBGMVolume(float volume);
    float SoundVolume() const { return soundVolume; }
    void SetSoundVolume(float volume);
    /// The music's share of the mix.
    float BGMAudioModifyVolumePercent() const { return bgmShare; }
    void SetBGMAudioModifyVolumePercent(float share);

    /// These set what is heard, and leave the player's setting alone.
    void UpdateRealBGMVolume(float volume);
    void UpdateRealSoundsVolume(float volume);

    bool IsBGMusicPlayingInBack() const { return isBGMusicPlayingInBack; }
    /// Heard from the next change of focus on.
    void ChangeIsBgmPlayingInBack(bool isBgmPlayingInBack) { isBGMusicPlayingInBack = isBgmPlayingInBack; }

    /// The new id holds at once; the fade only makes it heard.
    void ChangeBGMusic(std::string musicId) { music.Change(std::move(musicId)); }
    const std::string& NowBGMusicId() const { return music.Id(); }
    const engine::AudioSource& BackgroundMusic() const { return music.source; }

    void PlayMsgSentSound() { msgSentSound.Play(); }
    void PlayBtnClickSound() { Spawn(PlayClick(btnClickSound)); }
    void PlayToggleClickSound() { Spawn(PlayClick(toggleClickSound)); }

protected:
    void OnCreate() override;
    void OnFocus(bool focused) override;

    /// 0 while the music is muted for want of focus, and otherwise 1.
    float FocusFactor() const { return focusFactor; }
    /// The settings of a new player.
    void ResetSettings();

    void StartDefaultMusic() { ChangeBGMusic(std::string{DEFAULT_BGMUSIC_ID}); }
    /// Takes a save's track, the default one if it names none. It is heard from `StartRestoredMusic` on.
    void RestoreMusic(const std::string& savedId);
    void StartRestoredMusic() { music.StartRestored(); }

private:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    Task<> PlayClick(Clip clip) const;

    MusicTrack music;
    engine::AudioSource msgSentSound;
    Clip btnClickSound;
    Clip toggleClickSound;

    float bgmVolume = DefaultVolume;
    float soundVolume = DefaultVolume;
    float bgmShare = 1;
    float focusFactor = 1;
    bool isBGMusicPlayingInBack = false;
};

}  // namespace common
