#pragma once

#include "common/SingletonMono.h"
#include "common/StoryAudio.h"
#include "story/managers/ISaveLoader.h"
#include "story/screen/UISaveData.h"

namespace story {

/// The main story's sound: what both stories have, the radio's mix of noise and music, and the volume sliders.
class AudioMgr final : public common::SingletonMono<AudioMgr, common::StoryAudio>,
                       public IUISaveLoader,
                       public ISaveLoader {
public:
    AudioMgr();

    void Fields(engine::FieldReader& field);

    /// Has the screen's three sliders set the volumes.
    void InitialVolumeSettings();

    float RadioVolume() const { return radioVolume; }
    void SetRadioVolume(float volume);
    /// Sets what is heard. The radio always runs: it is switched off by a share of zero.
    void UpdateRealRadioVolume(float volume);

    // The radio's shares of the mix. Those of noise and music are kept within 0 to 1.

    float RadioNoiseModifyVolumePercent() const { return radioNoiseShare; }
    void SetRadioNoiseModifyVolumePercent(float share);
    float RadioMusicModifyVolumePercent() const { return radioMusicShare; }
    void SetRadioMusicModifyVolumePercent(float share);
    float AllRadioAudioModifyVolumePercent() const { return allRadioShare; }
    void SetAllRadioAudioModifyVolumePercent(float share);

    /// Null leaves the radio without music.
    void ChangeRadioMusic(std::shared_ptr<const engine::AudioClip> clip);
    const engine::AudioSource& RadioNoise() const { return radioNoise; }
    const engine::AudioSource& RadioMusic() const { return radioMusic; }

    void Initialize(const UISaveData* uiSaveData) override;
    void Save(UISaveData& uiSaveData) override;
    Task<> Load(UISaveData& uiSaveData) override;

    void Initialize() override;
    void Save(PlayerData& playerData) override;
    Task<> Load(PlayerData& playerData) override;

private:
    void OnFocus(bool focused) override;
    void ApplySettings(const UISaveData& settings);

    engine::AudioSource radioNoise;
    engine::AudioSource radioMusic;
    float radioVolume = DefaultVolume;
    float radioNoiseShare = 1;
    float radioMusicShare = 0;
    float allRadioShare = 0;
};

/// The main story's music of that id, or null.
std::shared_ptr<const engine::AudioClip> LoadMusic(std::string_view musicId);

}  // namespace story
