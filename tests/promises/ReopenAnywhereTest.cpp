// Closing the game at any frame and opening it again changes nothing but the time.

#include <gmock/gmock.h>

#include "engine/Text.h"
#include "promises/SeededPlayer.h"
#include "promises/Seeds.h"
#include "support/LogWatch.h"

namespace promises {
namespace {

using common::EPlatform;
using support::Game;

// Serves as the measure of progress that a reopened game must not fall behind.
int RepliesIn(const Game& game) {
    int replies = 0;
    for (const auto& [key, chat] : game.Windows()) {
        replies += static_cast<int>(std::ranges::count(chat.messages, "Player", &support::Bubble::source));
    }
    return replies;
}

/// Quits, kills and pauses a game at random frames, most often in the few that follow a change.
class Disturber {
public:
    Disturber(Game& game, std::uint64_t seed, int budget, int changesToExpect)
        : game(game), dice(~seed), budget(budget), rarity(1 + changesToExpect / budget) {}

    // Runs after each frame of Play. True tells Play that the game was disturbed, which restarts
    // its measure of stillness.
    bool AfterFrame(bool changed) {
        NoteSave();
        // A countdown that is already running isn't restarted by further changes.
        if (changed && framesToGo < 0 && budget > 0 && dice.OneIn(rarity)) {
            framesToGo = dice.OneIn(2) ? dice.Between(0, 3) : dice.Between(4, dice.OneIn(4) ? 45 : 22);
        }
        // A countdown of 0 strikes in this very frame, and one of 2 strikes two frames later.
        // Either way it ends at -1, ready for the next change.
        if (framesToGo < 0 || framesToGo-- > 0) return false;
        --budget;
        Disturb();
        return true;
    }

    std::string diary;

private:
    enum class Way { Quit, Kill, Pause, PauseThenKill, QuitWhileLoading, KillWhileLoading };

    void Disturb() {
        const auto way = static_cast<Way>(dice.Below(6));
        const TimeSpan longest = dice.OneOf<TimeSpan>({0s, 1s, 8s, 5min, 12h});
        const TimeSpan away = TimeSpan::FromTicks(static_cast<std::int64_t>(dice.Below(longest.Ticks())));
        diary += fmt::format("\n  {}: {} for {}, after {}", game.Now(), engine::NameOf(way), away, LastBubbles());

        if (way == Way::Pause || way == Way::PauseThenKill) {
            game.SetFocus(false);
            game.Pause();
        }
        if (way == Way::Pause) {
            game.ResumeAfter(away);
            // A mere pause leaves the game open, so the checks after reopening don't apply.
            return game.SetFocus(true);
        }

        NoteSave();
        // A plain kill may lose whatever came after the last save. The other ways quit or pause
        // first, and must keep all replies.
        const int repliesToKeep = way == Way::Kill ? repliesAtLastSave : RepliesIn(game);
        way == Way::Kill || way == Way::PauseThenKill ? game.Kill() : game.Quit();
        game.Wait(away);
        // The game has already quit once here. This second start is cut off after at most 14
        // frames, and the replies counted before it must still be there after the final opening.
        if (way == Way::QuitWhileLoading || way == Way::KillWhileLoading) {
            game.Launch();
            game.Frames(dice.Between(0, 14));
            way == Way::QuitWhileLoading ? game.Quit() : game.Kill();
        }
        game.Open();
        EXPECT_TRUE(game.IsLoaded()) << diary;
        EXPECT_GE(RepliesIn(game), repliesToKeep) << "It went back further than the last save." << diary;
    }

    // Called in each frame, so that the count is taken in the frame where a new save shows up.
    void NoteSave() {
        // The two stories save to different files, and the scene tells which one is being played.
        const auto* name = game.App().SceneName() == "GameScene" ? "PlayerData.json" : "DlcProgressData.json";
        const auto stamp = engine::files::StampOf(game.DataFolder() / name);
        // Stores the new stamp and compares the old one in a single step, so an unchanged file
        // leaves the count alone.
        if (std::exchange(lastSave, stamp) != stamp) repliesAtLastSave = RepliesIn(game);
    }

    std::string LastBubbles() const {
        std::string text;
        for (const auto& [key, chat] : game.Windows()) {
            if (!chat.messages.empty()) text += fmt::format("{}[{}] ", key, chat.messages.back().text);
        }
        return text;
    }

    Game& game;
    Dice dice;
    int budget;
    const int rarity;
    // Below zero means that no countdown is running.
    int framesToGo = -1;
    std::optional<engine::files::Stamp> lastSave;
    int repliesAtLastSave = 0;
};

/// Prints what otherwise exists only as a seed.
void Tell(const TimelessStory& story, const Outcome& outcome, const std::string& diary) {
    for (const auto& [path, content] : story.setup.files) fmt::print("# {}\n{}\n", path, content);
    for (const auto& [key, texts] : outcome.chats) fmt::print("# chat {}: {}\n", key, engine::Join(texts, " | "));
    fmt::print("# disturbances:{}\n", diary);
}

struct Round {
    const char* name;
    TimelessStory (*story)(std::uint64_t seed);
    std::uint64_t shortRound;

    // Lets the test framework print a round by its name.
    friend std::ostream& operator<<(std::ostream& stream, const Round& round) { return stream << round.name; }
};

class ReopenAnywhere : public testing::TestWithParam<std::tuple<Round, EPlatform>> {};

TEST_P(ReopenAnywhere, EndsAsAnUndisturbedRunDoes) {
    constexpr int Disturbances = 10;
    const auto& [round, platform] = GetParam();

    for (const std::uint64_t seed : Seeds(round.shortRound)) {
        SCOPED_TRACE(fmt::format("OZIRA_SEEDS={}", seed));
        TimelessStory story = round.story(seed);
        story.setup.platform = platform;
        // Keeps a reference to the story, which must therefore outlive it.
        const SeededPlayer player{story, seed};

        int changes = 0;
        Outcome expected;
        {
            Game undisturbed{story.setup};
            // Counts the changes and answers false, so this run is never disturbed. Its game is
            // gone before the second one starts.
            expected = player.Play(undisturbed, [&](bool changed) { return changes += changed, false; });
        }
        // A story in which hardly anything happens would make the comparison below worthless.
        EXPECT_GT(changes, 1);

        Game game{story.setup};
        // The first run's changes tell the disturber how thinly to spread its ten disturbances.
        Disturber disturber{game, seed, Disturbances, changes};
        const Outcome outcome = player.Play(game, [&](bool changed) { return disturber.AfterFrame(changed); });

        // Compared part by part, so that a failure shows which one differs.
        EXPECT_EQ(outcome.chats, expected.chats);
        EXPECT_EQ(outcome.options, expected.options);
        EXPECT_EQ(outcome.variables, expected.variables);
        EXPECT_EQ(outcome.ambience, expected.ambience);
        // Covers both runs, as the log is cleared only at the end of a seed.
        EXPECT_THAT(support::TestLog().Errors(), testing::IsEmpty());
        if (std::getenv("OZIRA_TELL")) Tell(story, outcome, disturber.diary);
        // Also catches failed checks inside the disturber, and stops while the diary still belongs
        // to the failing seed.
        ASSERT_FALSE(HasFailure()) << disturber.diary << "\nSet OZIRA_TELL to see the story files and the chats.";
        support::TestLog().Clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Stories, ReopenAnywhere,
                         testing::Combine(testing::Values(Round{"ShippedMain", ShippedMainStory, 4},
                                                          Round{"ShippedSecond", ShippedSecondStory, 2},
                                                          Round{"GeneratedMain", GeneratedMainStory, 12},
                                                          Round{"GeneratedSecond", GeneratedSecondStory, 8}),
                                          testing::Values(EPlatform::PC_Windows, EPlatform::Mobile_Android)),
                         [](const auto& info) {
                             const bool onDesktop = std::get<1>(info.param) == EPlatform::PC_Windows;
                             // Gives names such as ShippedMainOnPhone.
                             return fmt::format("{}On{}", std::get<0>(info.param).name,
                                                onDesktop ? "Desktop" : "Phone");
                         });

}  // namespace
}  // namespace promises
