/*
 * Keeps at most one voice per source: replacing the clip or playing again drops the old voice, and
 * with it the sound.
 */
#include "engine/Audio.h"

#include <algorithm>

namespace engine {

std::unique_ptr<Voice> SoundOutput::Play(const AudioClip& /*clip*/, bool loop, float /*volume*/) {
    return std::make_unique<Voice>(loop);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> newClip) {
    Stop();
    clip = std::move(newClip);
}

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume > 0 ? std::min(newVolume, 1.f) : 0;  // NaN is silence too
    // Without a voice the volume is only kept, and the next `Play` hands it over.
    if (voice) voice->SetVolume(volume);
}

void AudioSource::Play() {
    Stop();
    if (clip) voice = Service<SoundOutput>().Play(*clip, loop, volume);
}

void AudioSource::Fields(FieldReader& field) {
    field("clip", clip);
    field("loop", loop);
}

}  // namespace engine
