#include "platform/SdlSoundOutput.h"

#include <cmath>

#include "platform/Mixer.h"
#include "platform/WorkerThread.h"

namespace platform {
namespace {

/// The mixer and the thread that works it. It lasts as long as the output or any of its voices.
struct Device {
    Device() {
        thread.Post([this] { mixer.Open(); });
    }

    ~Device() {
        thread.Post([this] { mixer.Close(); });
        thread.WaitUntilIdle();
    }

    Mixer mixer;
    WorkerThread thread;
};

class MixerVoice final : public engine::Voice {
public:
    MixerVoice(std::shared_ptr<Device> device, const engine::AudioClip& clip, bool loop, float volume)
        : Voice(loop), device(std::move(device)), playback(new Playback{clip.file, loop}), level(LevelOf(volume)) {
        // Decoded music is large, and the radio's is mostly muted: a loop waits until it can be heard.
        if (!loop || level > 0) SendLevel();
    }

    ~MixerVoice() override {
        device->thread.Post([&mixer = device->mixer, playback = playback] { mixer.Stop(playback); });
    }

    void SetVolume(float volume) override {
        const int previous = std::exchange(level, LevelOf(volume));
        if (level != previous) SendLevel();
    }

    bool IsPlaying() const override { return loops || !playback->HasEnded(); }

private:
    static int LevelOf(float volume) { return static_cast<int>(std::lround(volume * Mixer::FullVolume)); }

    void SendLevel() {
        device->thread.Post(
            [&mixer = device->mixer, playback = playback, level = level] { mixer.Play(playback, level); });
    }

    std::shared_ptr<Device> device;
    std::shared_ptr<Playback> playback;
    int level;
};

class SdlSoundOutput final : public engine::SoundOutput {
public:
    std::unique_ptr<engine::Voice> Play(const engine::AudioClip& clip, bool loop, float volume) override {
        return std::make_unique<MixerVoice>(device, clip, loop, volume);
    }

private:
    std::shared_ptr<Device> device = std::make_shared<Device>();
};

}  // namespace

std::shared_ptr<engine::SoundOutput> MakeSdlSoundOutput() {
    return std::make_shared<SdlSoundOutput>();
}

}  // namespace platform
