/*
 * Makes file writes fail, or leaves traces of a killed copy, and checks that stored data stays
 * whole. Each test has a sandbox with its own data folder, which the file functions and the
 * preferences work in.
 */
#include "engine/Files.h"

#include <gmock/gmock.h>

#include "engine/Preferences.h"
#include "support/FailingDisk.h"
#include "support/LogWatch.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;
using support::FailingDisk;

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole) {
    support::Sandbox box;
    const auto disk = std::make_shared<FailingDisk>();
    box.app.Provide<Disk>(disk);
    const Path file = files::InDataFolder("Diary.json");
    files::Write(file, "the old text");

    // Each round breaks the write at a later step. The listing shows that no temporary file stays
    // behind.
    for (const int step : {0, 1, 2, 3}) {
        disk->FailAt(step, FailingDisk::Fault::Once);
        EXPECT_THROW(files::Write(file, "the new text"), std::system_error);
        EXPECT_EQ(files::Read(file), "the old text");
        EXPECT_THAT(files::List(box.data.Path()), testing::ElementsAre("Diary.json"));
    }
}

TEST(Files, ACopyIsUntouchedByLaterWritesEvenAfterAKillInMidCopy) {
    support::Sandbox box;
    const Path main = box.data / "Main", backup = box.data / "Backup";
    files::Write(main, "first");
    files::Copy(main, backup);
    files::Write(main, "second");
    EXPECT_EQ(files::Read(backup), "first");

    // Imitates a copy killed midway: the temporary name shares its content with Main, so writing
    // into it in place would change Main as well.
    std::filesystem::create_hard_link(main, box.data / "Backup.tmp");
    files::Write(backup, "third");
    EXPECT_EQ(files::Read(main), "second");
}

TEST(Preferences, AreKeptOnDiskAndRecoverFromABrokenFile) {
    support::Sandbox box;
    support::WriteFile(box.data / "Preferences.json", "{");
    EXPECT_EQ(preferences::GetInt("Seen"), 0);
    preferences::SetInt("Seen", 1);
    EXPECT_TRUE(support::TookError("Not JSON"));

    preferences::SetInt("Other", 2);
    EXPECT_EQ(preferences::GetInt("Seen"), 1);
}

}  // namespace
