#pragma once

#include <algorithm>

#include "engine/Audio.h"

namespace support {

/// A sound output that keeps what is played. A loop plays until it is stopped; any other clip is over at once.
class RecordingSound final : public engine::SoundOutput {
public:
    struct Played {
        /// The last step of its resource path: "Message".
        std::string clip;
        bool loops = false;
        /// As it is now, or was at the end.
        float volume = 0;
        bool stopped = false;
    };

    std::unique_ptr<engine::Voice> Play(const engine::AudioClip& clip, bool loop, float volume) override {
        played.push_back(std::make_shared<Played>(Played{clip.name, loop, volume}));
        return std::make_unique<RecordedVoice>(played.back());
    }

    /// How often the clip was started.
    int Count(std::string_view clip) const { return static_cast<int>(std::ranges::count(played, clip, &Played::clip)); }

    /// The latest playing of the clip, or null.
    const Played* Latest(std::string_view clip) const {
        const auto found = std::ranges::find(played.rbegin(), played.rend(), clip, &Played::clip);
        return found == played.rend() ? nullptr : found->get();
    }

    /// How loud the clip is now: 0 when it is not playing.
    float Volume(std::string_view clip) const {
        const Played* latest = Latest(clip);
        return latest && !latest->stopped ? latest->volume : 0;
    }

private:
    class RecordedVoice final : public engine::Voice {
    public:
        explicit RecordedVoice(std::shared_ptr<Played> record) : Voice(record->loops), record(std::move(record)) {}
        ~RecordedVoice() override { record->stopped = true; }

        void SetVolume(float volume) override { record->volume = volume; }

    private:
        std::shared_ptr<Played> record;
    };

    std::vector<std::shared_ptr<Played>> played;
};

}  // namespace support
