#pragma once

#include "engine/Audio.h"
#include "engine/Scope.h"

namespace common {

/// The clip in the first of `folders` that has it, or null.
std::shared_ptr<const engine::AudioClip> FindMusic(const std::vector<std::string>& folders, std::string_view musicId);

/// The background music, which fades out and in when it changes.
///
/// What is heard is the set volume times the fade. The two never disturb each other, so a track always ends up at
/// the volume that holds by then, however changes of track, volume and focus overlap.
class MusicTrack {
public:
    /// A clip is looked for in each of `folders` in turn.
    MusicTrack(const engine::Scope* owner, std::vector<std::string> folders);

    /// The track that plays, or is about to.
    const std::string& Id() const { return id; }

    void Change(std::string musicId);
    /// Takes a saved track without playing it yet.
    void Restore(std::string musicId);
    /// Plays the restored track, unless the story has changed it meanwhile.
    void StartRestored();

    void SetVolume(float newVolume);

    engine::AudioSource source;
    /// The seconds of each half of a change.
    float fadeTime = 1;

private:
    Task<> CrossFade();
    Task<> FadeTo(float target);
    void SetFade(float newFade);

    std::vector<std::string> folders;
    std::string id;
    bool awaitsStart = false;
    float volume = 1;
    float fade = 1;
    engine::Scope changing;
};

}  // namespace common
