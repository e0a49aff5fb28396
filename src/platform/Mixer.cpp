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
/// Long enough that a change of volume does not click, short enough that it seems at once.
constexpr int RampFrames = FramesPerSecond / 100;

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
    if (isOpen) return;
    engine::LogWarning("There is no sound device, so the game is silent: {}", Mix_GetError());
    // Nothing opens a device later, and the sound system would go on looking for one ten times a second.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Close() {
    // Before the gains go, which the sound thread reads while a channel plays.
    if (isOpen) Mix_HaltChannel(-1);
    channels.clear();
    kept.clear();
    if (std::exchange(isOpen, false)) Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

void Mixer::Gain::Reset(int volume) {
    wanted = volume;
    from = static_cast<float>(volume);
    target = volume;
    framesLeft = 0;
}

float Mixer::Gain::Now() const {
    return static_cast<float>(target) +
           (from - static_cast<float>(target)) * static_cast<float>(framesLeft) / RampFrames;
}

/// On the sound thread. Outside a ramp it scales exactly as the device's own channel volume would.
void Mixer::Gain::Apply(int /*channel*/, void* stream, int bytes, void* data) {
    auto& gain = *static_cast<Gain*>(data);
    if (const int wanted = gain.wanted.load(std::memory_order_relaxed); wanted != gain.target) {
        gain.from = gain.Now();
        gain.target = wanted;
        gain.framesLeft = RampFrames;
    }
    auto* sample = static_cast<Sint16*>(stream);
    auto* const end = sample + bytes / static_cast<int>(sizeof(Sint16) * Speakers) * Speakers;
    const auto scale = [](Sint16& value, auto volume) { value = static_cast<Sint16>(value * volume / FullVolume); };
    while (gain.framesLeft > 0 && sample < end) {
        --gain.framesLeft;
        const float volume = gain.Now();
        for (int speaker = 0; speaker < Speakers; ++speaker) scale(*sample++, volume);
    }
    if (gain.target == FullVolume) return;
    // Most of the time the channel plays at a steady level below full, and this is all there is to do. Blocks of a
    // fixed length let the compiler scale many samples at once.
    const int level = gain.target;
    constexpr int Block = 16;
    for (; end - sample >= Block; sample += Block) {
        for (int i = 0; i < Block; ++i) scale(sample[i], level);
    }
    for (; sample < end; ++sample) scale(*sample, level);
}

void Mixer::Play(const std::shared_ptr<Playback>& playback, int volume) {
    if (const int channel = ChannelOf(playback); channel >= 0) {
        channels[channel].gain->wanted = volume;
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
    // A channel that is not playing has no effects, so the sound thread does not read its gain now.
    channels[channel].gain->Reset(volume);
    Mix_Volume(channel, FullVolume);
    Mix_RegisterEffect(channel, Gain::Apply, nullptr, channels[channel].gain.get());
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
