#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/Files.h"

struct Mix_Chunk;

namespace platform {

/// One playing of a clip, shared between the game and the mixer's thread.
struct Playback {
    /// The device plays in real time, whatever the game's clock says.
    using Clock = std::chrono::steady_clock;

    bool HasEnded() const { return Clock::now() >= endsAt.load(); }

    const engine::Path file;
    const bool loops;
    /// Known once the clip has begun.
    std::atomic<Clock::time_point> endsAt = Clock::time_point::max();
};

/// The sound device, with one channel for each playback. Any call may block, and all come from one thread.
class Mixer {
public:
    static constexpr int FullVolume = 128;

    void Open();
    void Close();

    /// Begins the playback if it has not begun.
    void Play(const std::shared_ptr<Playback>& playback, int volume);
    void Stop(const std::shared_ptr<Playback>& playback);

private:
    using Samples = std::shared_ptr<Mix_Chunk>;

    /// A channel's volume, which the sound thread moves to a new level over a few milliseconds, as a jump clicks.
    struct Gain {
        /// Set from the game's side; the level that the channel reaches and then keeps.
        std::atomic<int> wanted = FullVolume;
        /// The sound thread's own, while the channel plays.
        float from = FullVolume;
        int target = FullVolume;
        int framesLeft = 0;

        /// For a channel that is not playing.
        void Reset(int volume);
        float Now() const;
        static void Apply(int channel, void* stream, int bytes, void* gain);
    };

    struct Channel {
        std::shared_ptr<Playback> playback;
        Samples samples;
        /// Stays in its place while the sound thread may read it, until the channel is halted.
        std::unique_ptr<Gain> gain = std::make_unique<Gain>();
    };

    void Begin(const std::shared_ptr<Playback>& playback, int volume);
    Samples Decode(const engine::Path& file);
    /// -1 when no channel has it. An empty pointer finds a free channel.
    int ChannelOf(const std::shared_ptr<Playback>& playback) const;
    int FreeChannel();

    bool isOpen = false;
    std::vector<Channel> channels;
    /// Short sounds come again and again, so they are kept; music is freed when it stops. Null marks a bad file.
    std::map<engine::Path, Samples> kept;
};

}  // namespace platform
