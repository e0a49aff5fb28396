// The real programs on a data folder where nothing can be saved, and on one that another game holds.

#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include "engine/Format.h"
#include "engine/Text.h"
#include "support/Process.h"
#include "support/Shipped.h"

namespace {

using support::Eventually;
using support::Process;
using testing::HasSubstr;
using testing::IsEmpty;

/// Long enough for a game to start, and short enough for one that has not stopped to fail the test soon.
constexpr std::chrono::seconds Soon{20};
// The exit status for a data folder that is turned down; a mistake on the command line gives 2
// instead.
constexpr int Refused = 1;

// Qt draws to memory and SDL plays to no device, so the programs need neither a display nor a
// sound card.
const support::Environment OffScreen{{"QT_QPA_PLATFORM", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};

std::vector<std::string> Command(std::string_view program, const engine::Path& folder,
                                 const std::vector<std::string>& options = {}) {
    std::vector<std::string> command{support::BuiltProgram(program), "--data-dir", folder};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

TEST(DataFolder, OneWhereNothingCanBeSavedIsRefusedBeforeAnyPlay) {
    struct Case {
        const char* program;
        // Different in each row, because the games run side by side and must not meet in one
        // folder.
        const char* folder;
        // Made as a folder where the game wants a file of that name, which stops the write even
        // for root. Empty if the row needs no obstacle.
        const char* folderInTheWay;
        std::vector<std::string> options;
        std::string reason;
    };
    const support::TempFolder data;
    // This file serves as the data folder of the first row and as the parent of the second row's,
    // where no folder can be created.
    support::WriteFile(data / "file", "");
    const Case cases[] = {
        {"ozira", "file", "", {}, "it is a file, not a folder"},
        {"ozira", "file/saves", "", {}, "Not a directory"},
        {"ozira", "story", "PlayerData.json", {}, (data / "story/PlayerData.json is a folder").string()},
        {"ozira", "settings", "UISaveData_Backup.json", {}, "UISaveData_Backup.json is a folder"},
        {"ozira", "draft", "UISaveData.json.tmp", {}, "UISaveData.json.tmp is a folder"},
        {"ozira", "second", "DlcProgressData.json", {"--scene", "DLCGameScene"}, "DlcProgressData.json is a folder"},
        {"ozira", "avatar", "PlayerAvatar.bytes", {"--scene", "DLCGameScene"}, "PlayerAvatar.bytes is a folder"},
        {"ozira", "preferences", "Preferences.json", {}, "Preferences.json is a folder"},
        // The phone names the main story's files after the player, who signs in only later.
        {"ozira-phone", "phone", "PlayerData193488139.json", {}, "PlayerData193488139.json is a folder"},
    };

    // All the games are started before the first is waited for, so their start-up times overlap
    // instead of adding up.
    std::vector<std::unique_ptr<Process>> games;
    for (const Case& game : cases) {
        // This also creates the data folder itself, so the game finds one that exists and holds
        // nothing but the obstacle.
        if (*game.folderInTheWay) std::filesystem::create_directories(data / game.folder / game.folderInTheWay);
        games.push_back(std::make_unique<Process>(Command(game.program, data / game.folder, game.options), OffScreen));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].folder);
        EXPECT_EQ(games[i]->Wait(Soon), Refused);
        EXPECT_THAT(games[i]->Errors(),
                    HasSubstr(fmt::format("cannot keep the saves in {}: ", (data / cases[i].folder).string())));
        EXPECT_THAT(games[i]->Errors(), HasSubstr(cases[i].reason));
        // A refused game must leave no file behind, such as a log or its lock.
        EXPECT_THAT(engine::files::List(data / cases[i].folder), IsEmpty());
    }
    EXPECT_EQ(support::ReadFile(data / "file"), "");
}

TEST(DataFolder, OneThatIsReadOnlyIsRefused) {
    // Permission bits stop no write of root's, but the kernel's own folder takes no file from anybody.
    const bool root = geteuid() == 0;
    const support::TempFolder temp;
    const engine::Path data = root ? engine::Path{"/sys"} : temp.Path();
    if (!root) {
        // Takes away the one bit and keeps the others, so the folder can still be read and
        // entered.
        std::filesystem::permissions(data, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    }

    Process game{Command("ozira", data), OffScreen};
    EXPECT_EQ(game.Wait(Soon), Refused);
    // The message names the lock file and not the saves: the game already fails at taking the
    // folder for itself.
    EXPECT_THAT(game.Errors(), HasSubstr(fmt::format("cannot write {}", (data / "Running.lock").string())));
    if (!root) {
        std::filesystem::permissions(data, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
}

TEST(DataFolder, TheOptionsThatOnlyTellNeedNone) {
    const support::TempFolder data;
    support::WriteFile(data / "file", "");
    // A file as data folder is refused in normal play, as the first test shows, so a status of 0
    // means that these options end the program without needing the folder.
    for (const char* option : {"--help", "--version", "--check"}) {
        SCOPED_TRACE(option);
        Process game{Command("ozira", data / "file", {option}), OffScreen};
        EXPECT_EQ(game.Wait(Soon), 0) << game.Errors();
    }
}

class HeldDataFolder : public testing::Test {
protected:
    /// Whether the game has taken the folder for its own.
    bool Holds(const Process& game) const {
        const engine::Path lock = data / "Running.lock";
        // The file has to hold the game's own process id and a newline, such as "4711\n" for
        // process 4711. Its mere existence would not do, since a killed game can leave a lock with
        // another id.
        return Eventually([&] { return exists(lock) && support::ReadFile(lock) == fmt::format("{}\n", game.Id()); },
                          Soon);
    }

    // A game that ends in order leaves one log, while a refused or killed one leaves none, so the
    // count tells how many have played to a proper end.
    int LogsWritten() const {
        return static_cast<int>(std::ranges::count_if(
            engine::files::List(data.Path()), [](const std::string& name) { return name.starts_with("LogSaver_"); }));
    }

    // Belongs to the fixture and so outlives the processes, which are locals of the tests.
    const support::TempFolder data;
};

TEST_F(HeldDataFolder, ASecondGameSaysSoAndLeavesTheFirstAlone) {
    Process first{Command("ozira", data.Path()), OffScreen};
    ASSERT_TRUE(Holds(first)) << first.Errors();

    const std::vector<std::string> seconds[] = {
        Command("ozira", data.Path()), Command("ozira", data.Path(), {"--scene", "DLCGameScene"}),
        Command("ozira-phone", data.Path()),
        Command("ozira-drive", data.Path()),  // a script would write over the game's saves too
    };
    for (const auto& command : seconds) {
        SCOPED_TRACE(engine::Join(command, " "));
        Process second{command, OffScreen};
        EXPECT_EQ(second.Wait(Soon), Refused);
        // The id must be that of the game holding the folder, not of the one that is refused.
        EXPECT_THAT(second.Errors(), HasSubstr(fmt::format("another game (process {}) is running on {}", first.Id(),
                                                           data.Path().string())));
    }

    EXPECT_TRUE(first.IsRunning());
    // The lock still has the first game's id, so none of the refused games has written over it.
    EXPECT_TRUE(Holds(first));
    EXPECT_EQ(first.Terminate(), 0) << first.Errors();
    EXPECT_EQ(LogsWritten(), 1) << "only the first one has played";
}

TEST_F(HeldDataFolder, AKilledGameBlocksNoLaterStart) {
    Process killed{Command("ozira", data.Path()), OffScreen};
    ASSERT_TRUE(Holds(killed)) << killed.Errors();
    kill(killed.Id(), SIGKILL);
    // Death by a signal is reported as 128 plus its number, here 128 + 9 = 137. The wait also
    // makes sure that the process is gone before the next one starts.
    ASSERT_EQ(killed.Wait(), 128 + SIGKILL);

    Process next{Command("ozira", data.Path()), OffScreen};
    EXPECT_TRUE(Holds(next)) << next.Errors();
    EXPECT_EQ(next.Terminate(), 0) << next.Errors();
    // SIGKILL gave the first game no chance to write its log, so this one is the second game's.
    EXPECT_EQ(LogsWritten(), 1);
}

}  // namespace
