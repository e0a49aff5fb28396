/*
 * Plays sounds through the real SDL output and judges them by the raw mix that SDL's disk driver
 * writes to a file. The fixture chooses that driver in the environment, so it has to run before an
 * output is made. Tests then change volumes or drop voices and wait with Eventually, because the
 * mix grows in the background. The helpers read its latest part as silence, peaks or steps between
 * samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/SdlSoundOutput.h"
#include "support/LogWatch.h"
#include "support/Process.h"
#include "support/Shipped.h"

namespace {

using support::Eventually;

engine::AudioClip Shipped(const std::string& path) {
    return {path, support::ShippedResources() / (path + ".ogg")};
}

/// The real output, on a device that writes the mix to a file.
class SoundOutput : public testing::Test {
protected:
    SoundOutput() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", mixFile.c_str(), 1);
    }

    // The file appears once the device is open; until then the mix counts as empty.
    std::string Mix() const { return std::filesystem::exists(mixFile) ? support::ReadFile(mixFile) : ""; }

    /// Whether the latest fifth of a second is there, and all silence.
    bool IsSilent() const {
        // 44,100 frames of 4 bytes, two speakers with 16 bits each, make 176,400 bytes a second,
        // so a fifth is 35,280.
        constexpr std::size_t Bytes = 44'100 * 4 / 5;
        const std::string mix = Mix();
        // The size check comes first because the subtraction would wrap around on a shorter mix.
        return mix.size() > Bytes && mix.find_first_not_of('\0', mix.size() - Bytes) == std::string::npos;
    }
    // The second condition is needed because IsSilent is also false for a mix that is missing or
    // still too short.
    bool IsAudible() const { return !IsSilent() && Mix().find_first_not_of('\0') != std::string::npos; }

    /// Both speakers, one sample after the other, as the device has them.
    std::vector<std::int16_t> MixSamples() const {
        const std::string mix = Mix();
        // Counts whole frames, as the file may be caught in the middle of a write: 10 bytes give 2
        // frames, which are 4 samples.
        std::vector<std::int16_t> samples(mix.size() / 4 * 2);
        if (!samples.empty()) std::memcpy(samples.data(), mix.data(), samples.size() * sizeof(std::int16_t));
        return samples;
    }

    /// The loudest sample of the latest fifth of a second.
    int LatestPeak() const {
        const auto samples = MixSamples();
        if (samples.empty()) return 0;
        // A fifth of a second is 17,640 samples over both speakers. The minimum keeps the start
        // inside a shorter mix.
        const auto latest = samples.end() - std::min<std::ptrdiff_t>(std::ssize(samples), 44'100 * 2 / 5);
        // Samples are compared as int, where even -32,768 has an absolute value. The element found
        // keeps its sign, hence the outer abs.
        return std::abs(
            *std::ranges::max_element(latest, samples.end(), {}, [](int value) { return std::abs(value); }));
    }

    support::TempFolder folder;
    // Declared after the folder, whose path it needs when it is initialized.
    const engine::Path mixFile = folder / "mix.raw";
};

/// The largest step from one sample to the next, on either speaker.
int LargestJump(const std::vector<std::int16_t>& samples) {
    int jump = 0;
    // Speakers alternate, so the previous sample of the same speaker is two places back.
    for (std::size_t at = 2; at < samples.size(); ++at) jump = std::max(jump, std::abs(samples[at] - samples[at - 2]));
    return jump;
}

/// A second of a steady tone as a wave file, whole periods long so that it loops without a seam.
std::vector<std::int16_t> WriteTone(const engine::Path& file, int peak) {
    constexpr int Frames = 44'100;
    constexpr int FramesPerPeriod = 100;
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < Frames; ++frame) {
        // At frame 25 of a period the sine is 1, so the tone really reaches peak, and tests can
        // wait for exactly that number.
        const double value = peak * std::sin(2 * M_PI * (frame % FramesPerPeriod) / FramesPerPeriod);
        samples.insert(samples.end(), 2, static_cast<std::int16_t>(std::lround(value)));
    }
    // Writes a number with its lowest byte first, as wave files want it: 0x1234 in two bytes
    // becomes 34 12.
    const auto le = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int byte = 0; byte < bytes; ++byte) text += static_cast<char>(value >> (8 * byte) & 0xFF);
        return text;
    };
    const std::uint32_t dataBytes = samples.size() * 2;
    // After the file size, which leaves out its own first eight bytes, come the format fields:
    // PCM, two channels, the rate, bytes per second, bytes per frame and bits per sample.
    std::string wave = "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(2, 2) + le(Frames, 4) +
                       le(Frames * 4, 4) + le(4, 2) + le(16, 2) + "data" + le(dataBytes, 4);
    wave.append(reinterpret_cast<const char*>(samples.data()), dataBytes);
    support::WriteFile(file, wave);
    return samples;
}

TEST_F(SoundOutput, ALoopFollowsItsVolumeAndEndsWithItsVoice) {
    const auto output = platform::MakeSdlSoundOutput();
    auto noise = output->Play(Shipped("Sounds/RadioNoise"), true, 0);
    // A voice at volume 0 still counts as playing.
    EXPECT_TRUE(noise->IsPlaying());
    ASSERT_TRUE(Eventually([&] { return IsSilent(); }));

    // The second round shows that a voice which has been silenced and brought back can go through
    // it again.
    for (int round = 0; round < 2; ++round) {
        noise->SetVolume(0);
        EXPECT_TRUE(Eventually([&] { return IsSilent(); }));
        noise->SetVolume(1);
        EXPECT_TRUE(Eventually([&] { return IsAudible(); }));
    }
    // Dropping the voice is what ends a loop.
    noise.reset();
    EXPECT_TRUE(Eventually([&] { return IsSilent(); }));
}

TEST_F(SoundOutput, AVolumeMovesWithoutAClickAndReachesItsLevelExactly) {
    constexpr int Peak = 16'000;
    auto tone = WriteTone(folder / "tone.wav", Peak);
    // Copied out first, because inserting a vector's own elements through its iterators is not
    // allowed. With the first frame repeated at the end, LargestJump also measures the step where
    // the loop starts over.
    const std::int16_t loopsBackTo[] = {tone[0], tone[1]};
    tone.insert(tone.end(), std::begin(loopsBackTo), std::end(loopsBackTo));
    const int tonesOwnJump = LargestJump(tone);

    const auto output = platform::MakeSdlSoundOutput();
    const auto voice = output->Play({"tone", folder / "tone.wav"}, true, 1);
    ASSERT_TRUE(Eventually([&] { return LatestPeak() == Peak; }));

    voice->SetVolume(0.25f);  // a slider's step
    EXPECT_TRUE(Eventually([&] { return LatestPeak() == Peak / 4; }));
    for (float volume = 0.3f; volume < 1; volume += 0.05f) {  // a fade, a step in each frame
        voice->SetVolume(volume);
        std::this_thread::sleep_for(std::chrono::milliseconds{8});
    }
    // Adding 0.05 in floats need not land on 1, and the loop stops short of it, so full volume is
    // set here.
    voice->SetVolume(1);
    EXPECT_TRUE(Eventually([&] { return LatestPeak() == Peak; }));
    voice->SetVolume(0);  // the focus lost
    EXPECT_TRUE(Eventually([&] { return IsSilent(); }));
    voice->SetVolume(1);
    EXPECT_TRUE(Eventually([&] { return LatestPeak() == Peak; }));

    // The tone's own largest step is about 1,005. A volume applied at once, say from 1 to 0.25 at
    // a crest, would leap from 16,000 to 4,000 and stand out clearly. The 2 leaves a little room
    // beyond the tone's own step.
    EXPECT_LE(LargestJump(MixSamples()), tonesOwnJump + 2);
}

TEST_F(SoundOutput, SoundsEndByThemselvesAndLeaveTheMusicPlaying) {
    auto output = platform::MakeSdlSoundOutput();
    const auto music = output->Play(Shipped("Music/背景"), true, 1);

    std::vector<std::unique_ptr<engine::Voice>> clicks(20);  // more than the channels that a mixer starts with
    for (auto& click : clicks) click = output->Play(Shipped("Sounds/ButtonClick"), false, 1);
    EXPECT_TRUE(Eventually([&] { return std::ranges::none_of(clicks, &engine::Voice::IsPlaying); }));
    clicks.clear();
    // The music's voice is still held, so it has to keep playing without the object that started
    // it.
    output.reset();

    const std::size_t mixed = Mix().size();
    // 100,000 bytes are over half a second, more than the fifth that IsAudible looks at, so what
    // it hears was mixed after the output was released.
    ASSERT_TRUE(Eventually([&] { return Mix().size() > mixed + 100'000; }));
    EXPECT_TRUE(IsAudible());
}

TEST_F(SoundOutput, AClipThatDoesNotDecodeIsOneError) {
    // The file opens with the mark of an Ogg stream but has no stream behind it.
    support::WriteFile(folder / "bad.ogg", "OggS, and nothing more");
    const auto output = platform::MakeSdlSoundOutput();
    for (int time = 0; time < 2; ++time) {
        const auto voice = output->Play({"bad", folder / "bad.ogg"}, false, 1);
        // A clip that can't be decoded must still come to an end, or whoever waits for its voice
        // would wait forever.
        EXPECT_TRUE(Eventually([&] { return !voice->IsPlaying(); }));
    }
    // Two attempts, one error: the second play of the same clip does not report it again.
    EXPECT_EQ(support::TestLog().TakeErrors("bad.ogg"), 1);
}

TEST_F(SoundOutput, WithoutADeviceThereIsOneWarning) {
    // Replaces the fixture's driver, and has to do so before the output is made.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const auto output = platform::MakeSdlSoundOutput();
    const auto music = output->Play(Shipped("Music/背景"), true, 1);
    const auto message = output->Play(Shipped("Sounds/Message"), false, 1);

    // Even without a device a single sound ends and a loop goes on, so code that waits for a voice
    // behaves as usual.
    EXPECT_TRUE(Eventually([&] { return !message->IsPlaying(); }));
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(support::TestLog().Count(engine::LogLevel::Warning, ""), 1);
}

}  // namespace
