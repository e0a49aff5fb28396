/*
 * Checks how story music and sounds play, using a recording output that remembers each clip's
 * volume and whether it was stopped. The fixture has already asked for track "a", so a test begins
 * with that track still silent at the start of its fade. Run() moves the fades along, and the
 * volumes are read back by clip name.
 */
#include "common/StoryAudio.h"

#include <gtest/gtest.h>

#include "support/LogWatch.h"
#include "support/RecordingSound.h"
#include "support/Sandbox.h"

namespace common {
namespace {

class StorySound : public testing::Test {
protected:
    StorySound() {
        // The clips lie in both folders given to StoryAudio, but are asked for by bare name,
        // without folder or extension.
        for (const char* clip : {"First/a.ogg", "Second/b.ogg", "Second/c.ogg"}) sandbox.AddResource(clip, "");
        sandbox.app.Provide<engine::SoundOutput>(sound);
        sandbox.Frames();
        audio.ChangeBGMusic("a");
    }

    support::Sandbox sandbox;
    std::shared_ptr<support::RecordingSound> sound = std::make_shared<support::RecordingSound>();
    StoryAudio& audio = sandbox.app.AddObject("Audio").Add<StoryAudio>(std::vector<std::string>{"First/", "Second/"});
};

TEST_F(StorySound, ATrackFadesOutBeforeTheNextFadesIn) {
    EXPECT_EQ(sound->Volume("a"), 0);
    sandbox.Run(1100ms);
    // The fade in takes about a second and ends at 0.5, the volume in force before a test sets
    // another.
    EXPECT_EQ(sound->Volume("a"), 0.5f);

    audio.ChangeBGMusic("b");
    EXPECT_EQ(audio.NowBGMusicId(), "b");
    sandbox.Run(500ms);
    // Halfway through the fade out just a volume between 0.05 and 0.35 is asked for, so its exact
    // curve is left open. "b" must not have started yet.
    EXPECT_NEAR(sound->Volume("a"), 0.2, 0.15);
    EXPECT_EQ(sound->Count("b"), 0);
    sandbox.Run(1600ms);
    EXPECT_TRUE(sound->Latest("a")->stopped);
    EXPECT_EQ(sound->Volume("b"), 0.5f);
}

TEST_F(StorySound, OverlappingChangesEndOnTheLastTrackAtThePresentVolume) {
    audio.ChangeBGMusic("b");
    sandbox.Run(500ms);
    // "c" replaces "b" while the old track is still on its way out, so "b" must not be heard at
    // all.
    audio.ChangeBGMusic("c");
    sandbox.Run(1500ms);
    // The volume changes after "c" was asked for, and the music has to end at the new 0.8 and not
    // at 0.5.
    audio.SetBGMVolume(0.8f);
    sandbox.Run(1s);
    EXPECT_EQ(sound->Count("b"), 0);
    EXPECT_EQ(sound->Volume("c"), 0.8f);
}

TEST_F(StorySound, AMissingTrackIsSilenceUntilTheNextChange) {
    audio.ChangeBGMusic("gone");
    sandbox.Run(2s);
    EXPECT_TRUE(support::TookError("当前背景音乐为空"));
    // The id names the track that was asked for, even when nothing could be played.
    EXPECT_EQ(audio.NowBGMusicId(), "gone");
    EXPECT_FALSE(audio.BackgroundMusic().IsPlaying());

    audio.ChangeBGMusic("b");
    // With no track to fade out, about a second is enough for "b" to reach full volume.
    sandbox.Run(1100ms);
    EXPECT_EQ(sound->Volume("b"), 0.5f);
}

TEST_F(StorySound, LosingFocusMutesOnlyTheMusicUnlessItMayPlayOn) {
    // The focus goes while "a" is still fading in; two seconds would otherwise have brought it to
    // 0.5.
    sandbox.app.SetFocused(false);
    sandbox.Run(2s);
    audio.PlayMsgSentSound();
    EXPECT_EQ(sound->Volume("a"), 0);
    EXPECT_EQ(sound->Volume("Message"), 0.5f);

    sandbox.app.SetFocused(true);
    audio.ChangeIsBgmPlayingInBack(true);
    sandbox.app.SetFocused(false);
    EXPECT_EQ(sound->Volume("a"), 0.5f);
}

TEST_F(StorySound, EachClickHasItsOwnSecond) {
    audio.SetSoundVolume(0.25f);
    audio.PlayBtnClickSound();
    // The pointer is kept because Latest() gives the second click once that has been played.
    const auto* first = sound->Latest("ButtonClick");
    sandbox.Run(600ms);
    audio.PlayBtnClickSound();
    EXPECT_FALSE(first->stopped);
    sandbox.Run(600ms);
    // The first click is now 1.2 s old and has ended, so the second click neither cut it short at
    // 600 ms nor prolonged it.
    EXPECT_TRUE(first->stopped);
    EXPECT_EQ(sound->Volume("ButtonClick"), 0.25f);
}

}  // namespace
}  // namespace common
