#include "platform/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace platform {
namespace {

constexpr int FramesPerSecond = 44'100;
constexpr int Speakers = 2;
constexpr int BufferFrames = 2048;
constexpr std::uint64_t BytesPerSecond = sizeof(Sint16) * Speakers * FramesPerSecond;
constexpr std::uint64_t LongestKeptBytes = 3 * BytesPerSecond;

static_assert(Mixer::FullVolume == MIX_MAX_VOLUME);

/// ALSA fills the terminal with its search for a device, where our one warning says enough.
void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Silent {
        static void Ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(Silent::Ignore);
    }
}

}  // namespace

void Mixer::Open() {
    SilenceAlsa();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Ozira");
    isOpen = Mix_OpenAudioDevice(FramesPerSecond, AUDIO_S16SYS, Speakers, BufferFrames, nullptr, 0) == 0;
    if (!isOpen) engine::LogWarning("There is no sound device, so the game is silent: {}", Mix_GetError());
}

void Mixer::Close() {
    channels.clear();
    kept.clear();
    if (std::exchange(isOpen, false)) Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

void Mixer::Play(const std::shared_ptr<Playback>& playback, int volume) {
    if (const int channel = ChannelOf(playback); channel >= 0) {
        Mix_Volume(channel, volume);
    } else {
        Begin(playback, volume);
    }
}

void Mixer::Stop(const std::shared_ptr<Playback>& playback) {
    const int channel = ChannelOf(playback);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channels[channel] = {};
}

void Mixer::Begin(const std::shared_ptr<Playback>& playback, int volume) {
    const Samples samples = isOpen ? Decode(playback->file) : nullptr;
    if (!samples) {
        playback->endsAt = Playback::Clock::time_point::min();
        return;
    }
    const int channel = FreeChannel();
    channels[channel] = {playback, samples};
    Mix_Volume(channel, volume);
    Mix_PlayChannel(channel, samples.get(), playback->loops ? -1 : 0);
    const std::chrono::milliseconds length{std::uint64_t{1000} * samples->alen / BytesPerSecond};
    if (!playback->loops) playback->endsAt = Playback::Clock::now() + length;
}

Mixer::Samples Mixer::Decode(const engine::Path& file) {
    if (const auto known = kept.find(file); known != kept.end()) return known->second;

    Samples samples{Mix_LoadWAV(file.c_str()), Mix_FreeChunk};
    if (!samples) engine::LogError("{}: the sound cannot be decoded: {}", file.string(), Mix_GetError());
    if (!samples || samples->alen <= LongestKeptBytes) kept.emplace(file, samples);
    return samples;
}

int Mixer::ChannelOf(const std::shared_ptr<Playback>& playback) const {
    const auto found = std::ranges::find(channels, playback, &Channel::playback);
    return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
}

int Mixer::FreeChannel() {
    if (const int channel = ChannelOf(nullptr); channel >= 0) return channel;
    channels.emplace_back();
    return Mix_AllocateChannels(static_cast<int>(channels.size())) - 1;
}

}  // namespace platform
