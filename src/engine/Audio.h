#pragma once

#include <memory>

#include "engine/Resources.h"

namespace engine {

/// A sound file among the resources. The output decodes it.
struct AudioClip {
    static constexpr std::string_view Extensions[] = {".ogg", ".wav"};
    static AudioClip Load(const ResourceFile& file) { return {file.Name(), file.file}; }

    std::string name;
    Path file;
};

/// One clip as it plays. Destroying it stops the sound. This base is the silent one: only a loop goes on playing.
class Voice {
public:
    explicit Voice(bool loops) : loops(loops) {}
    virtual ~Voice() = default;

    virtual void SetVolume(float /*volume*/) {}
    virtual bool IsPlaying() const { return loops; }

protected:
    const bool loops;
};

/// Where sound goes. Unless the program provides a device, that is nowhere.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Never null.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, bool loop, float volume);
};

/// Plays one clip at a time, until it is stopped or destroyed.
class AudioSource {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> newClip);

    float Volume() const { return volume; }
    /// Kept within 0 to 1.
    void SetVolume(float newVolume);

    /// From the start; without a clip, nothing.
    void Play();
    void Stop() { voice.reset(); }
    bool IsPlaying() const { return voice && voice->IsPlaying(); }

    /// A scene file sets a source as `{clip: Sounds/RadioNoise, loop: true}`.
    void Fields(FieldReader& field);

    bool loop = false;

private:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    std::unique_ptr<Voice> voice;
};

}  // namespace engine
