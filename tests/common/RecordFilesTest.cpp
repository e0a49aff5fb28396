/*
 * Checks how a record is kept as JSON in the data folder: loading, shipped copies, deleting, the
 * backup and saves that fail. BackedUpRecord works on two files, the main "Diary" and its
 * "Backup". Tests go around it, spoiling a file with Put() or looking into one with PageIn(), to
 * see what each file holds. Two tests replace the disk service to count reads or to make
 * operations fail.
 */
#include <gtest/gtest.h>

#include "common/BackedUpRecord.h"
#include "support/FailingDisk.h"
#include "support/LogWatch.h"
#include "support/Sandbox.h"

namespace common {
namespace {

using support::TookError;

// The smallest record with both kinds of unusable state. Page 0, the default, is not valid; a
// negative page passes IsValid() but is refused on loading, because WhyNotLoadable() gives a
// reason.
struct Diary {
    void Fields(auto& field) { field("page", page); }
    bool IsValid() const { return page != 0; }
    std::string WhyNotLoadable() const { return page < 0 ? "torn page" : ""; }

    int page = 0;
};

class RecordFiles : public testing::Test {
protected:
    // The result can be dereferenced because LoadData() without its second argument returns a
    // default object for a missing or malformed file. With true it gives nothing for a missing
    // one.
    int PageIn(const char* name) const { return JsonTool::LoadData<Diary>(name)->page; }
    void Put(const char* file, std::string_view text) const { engine::files::Write(sandbox.data / file, text); }

    support::Sandbox sandbox;
    const BackedUpRecord<Diary> diary{"Diary", "Backup"};
};

TEST_F(RecordFiles, AMissingFileIsQuietAndAMalformedOneIsNamed) {
    EXPECT_EQ(PageIn("Diary"), 0);
    EXPECT_FALSE(JsonTool::LoadData<Diary>("Diary", true));

    Put("Diary.json", R"({"page": 3)");
    EXPECT_EQ(PageIn("Diary"), 0);
    // The message contains the type's full name, so moving Diary to another namespace changes the
    // expected text.
    EXPECT_TRUE(TookError("Diary.json 有误！已返回默认对象 common::(anonymous namespace)::Diary。"));
    EXPECT_TRUE(TookError(""));
    // Loading leaves the malformed file as it was on disk.
    EXPECT_EQ(support::ReadFile(sandbox.data / "Diary.json"), R"({"page": 3)");
}

TEST_F(RecordFiles, AShippedFileIsReadInsteadOfThePlayersOwn) {
    const support::TempFolder shipped;
    support::WriteFile(shipped / "Diary.json", R"({"page": 7})");
    // From here on a load finds the shipped file first. Saving and deleting leave it alone, so
    // page 7 comes back both times.
    engine::Service<engine::Folders>().shippedData = shipped.Path();

    diary.Save({1});
    EXPECT_EQ(diary.Load().page, 7);
    diary.Delete(true);
    EXPECT_EQ(diary.Load().page, 7);
}

TEST_F(RecordFiles, DeletingWarnsOfAMissingFileUnlessAllAreToGo) {
    // With true a missing file is passed over in silence; with false it is worth a warning.
    JsonTool::DeleteData("Diary", true);
    EXPECT_FALSE(support::Warned(""));
    JsonTool::DeleteData("Diary", false);
    EXPECT_TRUE(support::Warned("名为Diary的文件不存在！删除失败！"));
}

TEST_F(RecordFiles, TheBackupHoldsTheLastUsableRecordBeforeTheNewest) {
    // The second save moves page 1 into the backup before page 2 becomes the main record.
    for (const int page : {1, 2}) diary.Save({page});
    EXPECT_EQ(diary.Load().page, 2);
    EXPECT_EQ(PageIn("Backup"), 1);

    // None of these is a usable record, so Load() has to fall back on page 2 in the backup. If an
    // unusable main file were copied there, the second of these saves would already have lost it.
    for (const int page : {0, -1, 0}) diary.Save({page});
    EXPECT_EQ(diary.Load().page, 2);
}

TEST_F(RecordFiles, ASpoiledMainFileIsPassedOverAndNeverReplacesTheBackup) {
    // Three kinds of damage: text that does not parse, a field of the wrong type, and a record
    // that parses but is refused by WhyNotLoadable().
    for (const char* spoiled : {"{", R"({"page": "two"})", R"({"page": -1})"}) {
        // Both orders matter because a save relies on what an earlier load or save learned about
        // the main file, and here that file changed behind the record's back.
        for (const bool loadsFirst : {true, false}) {
            SCOPED_TRACE(spoiled);
            for (const int page : {1, 2}) diary.Save({page});
            Put("Diary.json", spoiled);

            // Without a load, the constant 1 lets the expectation pass without touching the file.
            EXPECT_EQ(loadsFirst ? diary.Load().page : 1, 1);
            diary.Save({3});
            EXPECT_EQ(PageIn("Backup"), 1);
            EXPECT_TRUE(TookError(""));
        }
    }
}

TEST_F(RecordFiles, ABackupThatCannotBeLoadedIsNoRecordEither) {
    Put("Backup.json", R"({"page": -1})");
    // IsValid() accepts page -1, so this shows that the refused backup was not handed out and a
    // blank record came instead.
    EXPECT_FALSE(diary.Load().IsValid());
    EXPECT_TRUE(TookError("torn page"));
}

TEST_F(RecordFiles, ASaveDoesNotReadAFileThatWasJustLoadedOrWritten) {
    struct CountingDisk : engine::Disk {
        std::string Read(const engine::Path& file) override {
            ++reads;
            return Disk::Read(file);
        }
        int reads = 0;
    };
    const auto disk = std::make_shared<CountingDisk>();
    sandbox.app.Provide<engine::Disk>(disk);
    Put("Diary.json", R"({"page": 1})");

    diary.Load();
    for (const int page : {2, 3}) diary.Save({page});
    // The one read is that of Load(). Each save must know whether the main file deserves to become
    // the backup, and takes that from memory.
    EXPECT_EQ(disk->reads, 1);
}

TEST_F(RecordFiles, AFailedSaveIsLoggedAndThrownAndLeavesTheOldFile) {
    const auto disk = std::make_shared<support::FailingDisk>();
    sandbox.app.Provide<engine::Disk>(disk);

    // Each round lets the disk fail one operation later, so the save is cut short at a different
    // step each time.
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        diary.Save({1});
        disk->FailAt(step, support::FailingDisk::Fault::FromThenOn);
        EXPECT_THROW(diary.Save({2}), std::system_error);
        // The disk has to work again for the check below and for the first save of the next round.
        disk->Mend();

        EXPECT_EQ(PageIn("Diary"), 1);
        EXPECT_TRUE(TookError("!!! JsonTool.SaveData()有误！fileName:"));
        EXPECT_TRUE(TookError("The disk failed"));
    }
}

}  // namespace
}  // namespace common
