#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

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

    std::string Mix() const { return std::filesystem::exists(mixFile) ? support::ReadFile(mixFile) : ""; }

    /// Whether the latest fifth of a second is there, and all silence.
    bool IsSilent() const {
        constexpr std::size_t Bytes = 44'100 * 4 / 5;
        const std::string mix = Mix();
        return mix.size() > Bytes && mix.find_first_not_of('\0', mix.size() - Bytes) == std::string::npos;
    }
    bool IsAudible() const { return !IsSilent() && Mix().find_first_not_of('\0') != std::string::npos; }

    support::TempFolder folder;
    const engine::Path mixFile = folder / "mix.raw";
};

TEST_F(SoundOutput, ALoopFollowsItsVolumeAndEndsWithItsVoice) {
    const auto output = platform::MakeSdlSoundOutput();
    auto noise = output->Play(Shipped("Sounds/RadioNoise"), true, 0);
    EXPECT_TRUE(noise->IsPlaying());
    ASSERT_TRUE(Eventually([&] { return IsSilent(); }));

    for (int round = 0; round < 2; ++round) {
        noise->SetVolume(0);
        EXPECT_TRUE(Eventually([&] { return IsSilent(); }));
        noise->SetVolume(1);
        EXPECT_TRUE(Eventually([&] { return IsAudible(); }));
    }
    noise.reset();
    EXPECT_TRUE(Eventually([&] { return IsSilent(); }));
}

TEST_F(SoundOutput, SoundsEndByThemselvesAndLeaveTheMusicPlaying) {
    auto output = platform::MakeSdlSoundOutput();
    const auto music = output->Play(Shipped("Music/背景"), true, 1);

    std::vector<std::unique_ptr<engine::Voice>> clicks(20);  // more than the channels that a mixer starts with
    for (auto& click : clicks) click = output->Play(Shipped("Sounds/ButtonClick"), false, 1);
    EXPECT_TRUE(Eventually([&] { return std::ranges::none_of(clicks, &engine::Voice::IsPlaying); }));
    clicks.clear();
    output.reset();

    const std::size_t mixed = Mix().size();
    ASSERT_TRUE(Eventually([&] { return Mix().size() > mixed + 100'000; }));
    EXPECT_TRUE(IsAudible());
}

TEST_F(SoundOutput, AClipThatDoesNotDecodeIsOneError) {
    support::WriteFile(folder / "bad.ogg", "OggS, and nothing more");
    const auto output = platform::MakeSdlSoundOutput();
    for (int time = 0; time < 2; ++time) {
        const auto voice = output->Play({"bad", folder / "bad.ogg"}, false, 1);
        EXPECT_TRUE(Eventually([&] { return !voice->IsPlaying(); }));
    }
    EXPECT_EQ(support::TestLog().TakeErrors("bad.ogg"), 1);
}

TEST_F(SoundOutput, WithoutADeviceThereIsOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const auto output = platform::MakeSdlSoundOutput();
    const auto music = output->Play(Shipped("Music/背景"), true, 1);
    const auto message = output->Play(Shipped("Sounds/Message"), false, 1);

    EXPECT_TRUE(Eventually([&] { return !message->IsPlaying(); }));
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(support::TestLog().Count(engine::LogLevel::Warning, ""), 1);
}

}  // namespace
