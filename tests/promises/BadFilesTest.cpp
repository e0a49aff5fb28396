// A damaged file gives a logged error and a fallback: no crash, no hang, and no good save overwritten.

#include <gtest/gtest.h>

#include <algorithm>

#include "promises/Mutation.h"
#include "promises/ThreeReplies.h"
#include "support/LogWatch.h"

namespace promises {
namespace {

using support::ReadFile;
using support::WriteFile;

enum class Victim { StoryRecord, SettingsRecord, Flowchart, StringTable, Avatar };

// Each case pairs a story with one victim. SetUp plays once to make the good files, and the test
// then damages the victim afresh for each seed.
class BadFiles : public testing::TestWithParam<std::tuple<ThreeReplies, Victim>> {
protected:
    /// Plays until there are saves and backups that all hold the first two replies.
    void SetUp() override {
        support::Game game{SetupOn(common::EPlatform::PC_Windows)};
        story.Reply(game, "one");
        story.Reply(game, "two");
        game.Quit();

        // Files whose names start with LogSaver are left out, so the rounds never write them back.
        for (const std::string& name : engine::files::List(data.Path())) {
            if (!name.starts_with("LogSaver")) goodFiles[data / name] = ReadFile(data / name);
        }
        for (const auto& [path, content] : story.setup.files) goodFiles[resources / path] = content;
    }

    // Points a setup at the fixture's own folders, so that files outlive the game that wrote them
    // and the next game finds them.
    support::GameSetup SetupOn(common::EPlatform platform) const {
        auto setup = story.setup.On(platform);
        setup.dataFolder = data.Path();
        setup.resourceFolder = resources.Path();
        return setup;
    }

    engine::Path Save(const std::string& record) const { return data / (record + ".json"); }

    engine::Path VictimFile() const {
        switch (victim) {
            case Victim::StoryRecord: return Save(story.storyRecord);
            case Victim::SettingsRecord: return Save(story.settingsRecord);
            case Victim::Flowchart: return resources / story.flowchartFile;
            case Victim::StringTable: return resources / story.stringTableFile;
            // Stands for Avatar, the one victim without a case of its own.
            default: return data / "PlayerAvatar.bytes";
        }
    }

    const ThreeReplies story = std::get<0>(GetParam());
    const Victim victim = std::get<1>(GetParam());
    const support::TempFolder data;
    const support::TempFolder resources;
    std::map<engine::Path, std::string> goodFiles;
};

TEST_P(BadFiles, AreSurvived) {
    for (const std::uint64_t seed : Seeds(40)) {
        SCOPED_TRACE(fmt::format("OZIRA_SEEDS={}", seed));
        Dice dice{seed};
        // The saves were made on Windows, so a round may also open them on the other platform.
        auto setup = SetupOn(dice.OneOf({common::EPlatform::PC_Windows, common::EPlatform::Mobile_Android}));
        setup.now += dice.OneOf<TimeSpan>({30s, 1h});
        // Keeps the game closed until Launch, by which time the files are in place.
        setup.opensAtOnce = false;
        support::Game game{setup};

        // at() throws if SetUp produced no such file, so a wrong path can't pass as a round
        // without damage.
        const std::string damaged = Mutated(goodFiles.at(VictimFile()), dice);
        // Writing all good files back undoes what the previous round's game saved over them.
        for (const auto& [file, content] : goodFiles) WriteFile(file, file == VictimFile() ? damaged : content);
        game.Launch();
        game.Run(10s, 4);

        const auto errors = support::TestLog().Errors();
        // Damage can leave a file readable, so only an error that names the victim's path counts
        // as a refusal.
        const bool refused = std::ranges::any_of(
            errors, [&](const std::string& error) { return error.find(VictimFile().string()) != std::string::npos; });
        if (victim != Victim::Flowchart) {
            EXPECT_TRUE(game.IsLoaded());
        }
        // A story record or flowchart that still makes sense may well tell another story.
        if (victim == Victim::StoryRecord ? refused : victim != Victim::Flowchart) {
            // Asked of a story record only after a refusal, of a flowchart never, and of the other
            // victims in each round.
            EXPECT_TRUE(game.Variables().contains("mood")) << "The saved story is gone.";
        }
        game.Quit();

        if (refused && victim == Victim::Flowchart) {
            // Mending the file brings the story back.
            WriteFile(VictimFile(), goodFiles.at(VictimFile()));
            game.Open();
            EXPECT_TRUE(story.HasReplied(game, "two"));
        } else if (refused && (victim == Victim::StoryRecord || victim == Victim::SettingsRecord)) {
            const std::string& record = victim == Victim::StoryRecord ? story.storyRecord : story.settingsRecord;
            // After a refusal the backup is the good copy, so the next save must not have moved
            // the damaged text into it.
            EXPECT_NE(ReadFile(Save(record + "_Backup")), damaged);
        }
        // Stops at the first failing seed and prints the damaged text, since later rounds would
        // overwrite it.
        ASSERT_FALSE(HasFailure()) << testing::PrintToString(errors) << "\n" << damaged;
        // Without this, an error from an earlier seed would name the same path and make the next
        // round look refused.
        support::TestLog().Clear();
    }
}

std::string NameOfCase(const testing::TestParamInfo<BadFiles::ParamType>& info) {
    return fmt::format("{}_{}", std::get<0>(info.param).name, engine::NameOf(std::get<1>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(BothStories, BadFiles,
                         testing::Combine(testing::Values(ThreeReplies::InMainStory(), ThreeReplies::InSecondStory()),
                                          testing::Values(Victim::StoryRecord, Victim::SettingsRecord,
                                                          Victim::Flowchart, Victim::StringTable)),
                         NameOfCase);
INSTANTIATE_TEST_SUITE_P(Pictures, BadFiles, testing::Values(std::tuple{ThreeReplies::InSecondStory(), Victim::Avatar}),
                         NameOfCase);

}  // namespace
}  // namespace promises
