/*
 * Checks that a story goes on correctly after the game has been quit, killed or restarted, and
 * after its files on disk were changed. The usual path is to play up to some moment, quit, perhaps
 * edit the saved record or a resource, let time go by and open again, after which chats and
 * variables are compared with what an undisturbed story would show. The counter x is raised next
 * to the risky steps, so a command that is lost or run twice changes its final value. Edits to the
 * files are made while the game is closed, because opening is what reads them.
 */
#include <filesystem>

#include "dlc/Script.h"
#include "dlc/managers/DlcAudioMgr.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcLocalizationMgr.h"
#include "engine/Json.h"
#include "engine/Text.h"
#include "support/CountingDisk.h"

namespace script {
namespace {

using dlc::DlcProgressData;
using support::TookError;
using testing::ElementsAre;
using testing::IsEmpty;

/// Within a few seconds it passes every kind of moment at which a window is between two things.
support::GameSetup BusyStory() {
    // The whole story raises x five times: at the start of A, in "go", in A_2, and twice in B, at
    // its start and in "end". The If on y asks for 7, which y never reaches, so "end" goes through
    // its Else. The default of 1h must not fire, and B's of 1s must.
    const Chart first{
        "A",
        {Add("x", 1), If("x", 1), Option("go", "go"), Default(1h, "no"), Else, Say("no"), EndIf},
        {{"go", {Wait(1s), Add("x", 1), Say("one\ntwo", 100ms), Open("B"), GotoChart("A_2")}}, {"no", {Say("no")}}}};
    return Windows({first}, {{"A_2", {WaitFor("y", 1, 1h), Add("x", 1), Say("held", 100ms), EndWait}},
                             {"B",
                              {Add("x", 1), SetAfter(1s, "y", 1), Option("stay", "end"), Default(1s, "end")},
                              {{"end", {If("y", 7), Else, Say("left", 100ms), Add("x", 1), EndIf}}}}});
}

/// Plays it at few frames a second, so that every frame can be tried, and closes it before frame `closeAt`.
/// False when the story was over by then.
bool PlayBusyStory(const support::GameSetup& setup, int closeAt, const std::function<void(Game&)>& close) {
    Game game{setup};
    // Both conditions are needed. A_2 raises x before it says "held", so x can be 5 too early,
    // while "held" can be there before B has made its last addition. B says "left" ahead of that
    // addition, so x at 5 covers it.
    const auto isOver = [&] { return IntOf(game, "x") == 5 && game.Chat("A").Contains("held"); };
    bool wasClosed = false;
    // The limit of 200 frames, 25 s at 125 ms each, ends a story that hangs; the checks below then
    // fail.
    for (int frame = 0; frame < 200 && !isOver(); ++frame) {
        if (frame == closeAt) {
            close(game);
            wasClosed = true;
        }
        // A frame that finds options open is spent on the answer instead of a step, so a closing
        // can also fall directly before or after the choice.
        if (!game.Chat("A").options.empty()) {
            game.ShowWindow("A");
            game.Choose("go");
        } else {
            game.Step(125ms);
        }
    }
    // One more reopening after the end brings out commands that a wrongly saved position would run
    // again.
    game.ReopenAfter(1min);
    Pass(game, 2s);
    EXPECT_EQ(AllTexts(game), (std::map<std::string, Texts>{{"A", {"go", "one", "two", "held"}}, {"B", {"left"}}}));
    EXPECT_EQ(IntOf(game, "x"), 5);
    EXPECT_THAT(game.Chat("A").options, IsEmpty());
    return wasClosed;
}

TEST(Saving, QuittingAtAnyFrameLosesAndDoublesNothing) {
    const auto quit = [](Game& game) { game.ReopenAfter(0s); };
    // The loop ends by itself when the story finishes before the chosen frame. The assertion stops
    // it at the first bad frame and prints its number.
    for (int frame = 0; PlayBusyStory(BusyStory(), frame, quit); ++frame) ASSERT_FALSE(HasFailure()) << frame;
}

TEST(Saving, APhoneCanBeKilledAtAnyFrame) {
    // Three seconds are longer than the waits of 1s in the story, so these fall due while the game
    // is closed. The test above reopens at once and lets nothing fall due.
    const auto kill = [](Game& game) { game.KillAndReopenAfter(3s); };
    for (int frame = 0; PlayBusyStory(BusyStory().OnPhone(), frame, kill); ++frame) ASSERT_FALSE(HasFailure()) << frame;
}

// Reopening follows directly on the choice, before the block "wait" has begun, so no deadline for
// it has been recorded. The catch-up starts the wait at the time of closing: 9 minutes leave x at
// 0, and one more completes the 10.
TEST(Saving, AWaitThatHadNotBegunTakesItsFullTime) {
    const std::vector<Commands> waits = {
        {Wait(10min), Goto("end")},
        {WaitFor("y", 1, 10min), EndWait, Goto("end")},
        {Option("stay", "end"), Default(10min, "end")},
    };
    for (const Commands& wait : waits) {
        SCOPED_TRACE(wait.front());
        Game game{Windows({{"A", {Option("go", "wait")}, {{"wait", wait}, {"end", {Add("x", 1), Forever}}}}})};
        game.ShowWindow("A");
        game.Choose("go");
        game.ReopenAfter(9min);
        EXPECT_EQ(IntOf(game, "x"), 0);
        Pass(game, 1min);
        EXPECT_EQ(IntOf(game, "x"), 1);
    }
}

// DateTime::Max in the record stands for no deadline. A plain wait then counts as over, WaitFor
// goes on behind its EndWait without running the body, and a Default without options is taken at
// once. Forever looks the same in the record but must keep waiting, so the kind of command
// decides, not the missing deadline alone.
TEST(Saving, AWaitThatWasSavedWithoutADeadlineHadEnded) {
    struct Case {
        Commands start;
        Texts said;
    };
    const Case cases[] = {
        {{Wait(1h), Say("after")}, {"after"}},
        {{Forever, Say("after")}, {}},
        {{WaitFor("y", 1, 1h), Say("body"), EndWait, Say("after")}, {"after"}},
        {{Default(1h, "end")}, {"end"}},
    };
    for (const auto& [start, said] : cases) {
        SCOPED_TRACE(start.front());
        Game game{Windows({{"A", start, {{"end", {Say("end")}}}}})};
        game.Quit();
        EditProgress(game,
                     [](auto& progress) { progress.Window("A").commandToContinueTime = DateTime::Max().ToString(); });
        game.Open();
        EXPECT_EQ(game.Chat("A").Texts(), said);
    }
}

// Unlike a lone Default, one that stands in a group with options gets a new deadline when none was
// saved, so the player still has time to answer. It counts from the quit: the 9 minutes spent
// closed are part of the 10.
TEST(Saving, ATimedGroupSavedWithoutADeadlineTakesItsFullTime) {
    Game game{Windows({{"A", {Option("stay", "end"), Default(10min, "end")}, {{"end", {Add("x", 1), Forever}}}}})};
    game.Quit();
    EditProgress(game, [](auto& progress) { progress.Window("A").commandToContinueTime = DateTime::Max().ToString(); });
    game.Wait(9min);
    game.Open();
    EXPECT_EQ(IntOf(game, "x"), 0);
    Pass(game, 1min);
    EXPECT_EQ(IntOf(game, "x"), 1);
}

// The first reopening runs past the minute, raises x and comes to rest at the second wait or at
// the options. That position has to be stored together with the new x; an older position with the
// new x would add again and give 2.
TEST(Saving, WhereTheCatchUpStopsIsWhereTheNextOneBegins) {
    for (const std::string& rest : {Wait(1h), Option("stay", "end")}) {
        Game game{Windows({{"A", {Wait(1min), Add("x", 1), rest, Default(1h, "end")}, {{"end", {Forever}}}}})};
        game.ReopenAfter(2min);
        game.ReopenAfter(0s);
        EXPECT_EQ(IntOf(game, "x"), 1) << rest;
    }
}

TEST(Saving, ARedirectSurvivesAQuitBeforeItsTargetHasStarted) {
    Game game{Windows({{"A", {Forever}}, {"B", {Wait(7s), Add("x", 1), Redirect("A_2"), Forever}}},
                      {{"A_2", {Say("moved"), Forever}}})};
    // x is raised by the command just before the redirect, so this stops as close to the redirect
    // as the test can get, before A_2 has said anything.
    ASSERT_TRUE(game.RunUntil([&] { return IntOf(game, "x") == 1; }));
    game.ReopenAfter(1min);
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("moved"));
}

TEST(Saving, AMessageSavedWithoutADeadlineComesAtOnceUnlessItsWindowIsDead) {
    for (const bool isDead : {false, true}) {
        Game game{Windows({{"A", {Say("one\ntwo", 1min), Forever}}})};
        game.Quit();
        EditProgress(game, [&](auto& progress) {
            progress.Window("A").commandToContinueTime = DateTime::Max().ToString();
            // The list has one entry for each window, here only A.
            progress.windowKeyIsDeadDic.isDead = {isDead};
        });
        game.Open();
        EXPECT_EQ(game.Chat("A").Texts().size(), isDead ? 0u : 2u);
    }
}

// Own is shown and then loses its file, while Junk exists but holds no picture. Neither may stop
// the window or the loading, and the error names Junk. This differs from an id that has no file
// when its command runs, which ends the window.
TEST(Saving, APictureThatIsLostOrUnreadableHoldsUpNoStart) {
    const auto setup = Windows({{"A",
                                 {"OziraMessage: {imageId: Own}", Say("kept"), Wait(1min),
                                  "OziraMessage: {imageId: Junk}", Say("after"), Forever}}});
    Game game{setup.With("DlcImages/Own.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"/>)")
                  .With("DlcImages/Junk.png", "junk")};
    Pass(game, 2min);
    std::filesystem::remove(game.ResourceFolder() / "DlcImages/Own.svg");
    game.ReopenAfter(1min);
    EXPECT_TRUE(TookError("Junk"));
    EXPECT_TRUE(game.IsLoaded());
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("kept", "after"));
}

// Both requests are made before a frame can serve the first. Afterwards the two files must be
// equal byte for byte, not one save apart.
TEST(Saving, TwoRequestsAtOnceLeaveTheBackupAsNewAsTheSave) {
    Game game{Windows({{"A", {Forever}}})};
    dlc::DlcGameMgr::instance->DelayToSave();
    dlc::DlcGameMgr::instance->DelayToSave();
    game.Run(1s);
    EXPECT_EQ(support::ReadFile(game.DataFolder() / "DlcProgressData_Backup.json"),
              support::ReadFile(ProgressFile(game)));
}

TEST(Saving, ThePhoneStopsALoopAsTheDesktopDoesWithTwoSaves) {
    // The desktop runs first and leaves its errors here, for the phone's to be compared with.
    std::vector<std::string> desktopErrors;
    for (const common::EPlatform platform : {common::EPlatform::PC_Windows, common::EPlatform::Mobile_Android}) {
        SCOPED_TRACE(engine::NameOf(platform));
        // With its dot the name fits DlcProgressData.json but not DlcProgressData_Backup.json.
        const auto disk = std::make_shared<support::CountingDisk>("DlcProgressData.");
        support::GameSetup setup =
            Windows({{"A", {Wait(30s), Goto("loop")}, {{"loop", {Add("x", 1), Goto("loop")}}}}}).On(platform);
        setup.prepare = [&](engine::Application& application) { application.Provide<engine::Disk>(disk); };
        Game game{setup};
        game.Run(1s);
        // Start-up has its own saves, so counting begins after the first second and before the
        // loop starts at 30 s.
        disk->writes = 0;
        game.Run(1min);

        std::vector<std::string> errors = support::TestLog().Errors();
        // If the name were missing, find would return npos and the whole text would be erased,
        // which the next check catches.
        for (std::string& error : errors) error.erase(0, error.find("Dlc_A_1-1.yaml"));  // without the temporary folder
        EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("100000 commands in a row")));
        if (platform == common::EPlatform::PC_Windows) desktopErrors = errors;
        EXPECT_EQ(errors, desktopErrors);
        EXPECT_TRUE(TookError(""));
        // However many positions a frame records, it asks for two saves at most.
        EXPECT_EQ(disk->writes, platform == common::EPlatform::PC_Windows ? 0 : 2);
    }
}

TEST(Saving, AnAnswerThatLeadsNowhereIsNotAskedForAgain) {
    // One option names no block at all, the other a block without commands. In both cases the
    // story ends with the answer, and the record must not lead back to the open options.
    for (const char* target : {"", "empty"}) {
        Game game{Windows({{"A", {Say("well?"), Option("go", target)}, {{"empty", {}}}}})};
        game.ShowWindow("A");
        game.Choose("go");
        game.ReopenAfter(1min);
        EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("well?", "go"));
        EXPECT_THAT(game.Chat("A").options, IsEmpty());
    }
}

// Quitting within the start-up must leave the file as it was, since the hour that went by has not
// been worked through yet. A save asked for in that phase is not dropped but put off: when the
// focus goes after one frame, the record written later already ends with "after".
TEST(Saving, ASaveDuringStartUpWaitsForTheCatchUp) {
    Game game{Windows({{"A", {Say("before"), Wait(1min), Say("after"), Forever}}})};
    game.Quit();
    const std::string saved = support::ReadFile(ProgressFile(game));
    game.Wait(1h);

    game.Launch();
    game.Frames(3);
    game.Quit();
    EXPECT_EQ(support::ReadFile(ProgressFile(game)), saved);

    game.Launch();
    game.Frames(1);
    game.SetFocus(false);
    game.Run(1s);
    EXPECT_EQ(ReadProgress(game).Window("A").messageRecord->Messages().back().text, "after");
}

// After the restart A has run its first command once more and B waits anew. So x is 1, not 2, and
// B's "too late" stays away even when an hour has gone by. The progress file is gone, while the
// permanent data stays.
TEST(Saving, ARestartLeavesNoProgressBehind) {
    for (const bool replayed : {false, true}) {
        SCOPED_TRACE(replayed);
        Game game{Windows({{"A", {Add("x", 1), Wait(1min), Say("old"), "RestartGame"}},
                           {"B", {Wait(2min), Say("too late"), Forever}}})};
        game.SetFocus(false);
        if (replayed) {
            game.ReopenAfter(1h);
        } else {
            // The loaded state must be seen to end first; otherwise the next condition would hold
            // at once, before the restart.
            ASSERT_TRUE(game.RunUntil([&] { return !game.IsLoaded(); }, 2min, 10));
            ASSERT_TRUE(game.RunUntil([&] { return game.IsLoaded(); }));
        }
        EXPECT_FALSE(std::filesystem::exists(ProgressFile(game)));
        EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "DlcPermanentData.json"));
        EXPECT_EQ(AllTexts(game), (std::map<std::string, Texts>{{"A", {}}, {"B", {}}}));
        EXPECT_EQ(IntOf(game, "x"), 1);

        // Quitting right after a restart was asked for must not write the old progress back.
        dlc::DlcGameMgr::instance->StartStoryOver();
        game.Quit();
        EXPECT_FALSE(std::filesystem::exists(ProgressFile(game)));
    }
}

TEST(Saving, ARecordThatCannotBeLoadedGivesWayToItsBackup) {
    // Each entry breaks one rule of the record: times must be readable, a command index may not be
    // -2, lists that belong together must have equal lengths, a name without _Keeping has no place
    // among the keeping variables, a value type must be known, and numbers must be finite. The two
    // that use front() need a delayed change still pending, which the SetAfter of 9h below
    // provides.
    const std::function<void(DlcProgressData&)> damages[] = {
        [](auto& progress) { progress.latestSaveTime = "yesterday"; },
        [](auto& progress) { progress.Window("A").commandToContinueTime = ""; },
        [](auto& progress) { progress.Window("A").commandIndex = -2; },
        [](auto& progress) { progress.dlcChartDataDic.dlcWindowKey.push_back("A"); },
        [](auto& progress) { progress.variableArrayTable.keeping.Append("x", 2); },
        [](auto& progress) { progress.windowKeyIsDeadDic.isDead.clear(); },
        [](auto& progress) { progress.delayedVariableChanges.front().valueType = "colour"; },
        [](auto& progress) { progress.delayedVariableChanges.front().floatValue = INFINITY; },
        [](auto& progress) { progress.variableArrayTable.keeping.Append("f_Keeping", NAN); },
    };
    Game game{
        Windows({{"A", {Add("x", 1), SetAfter(9h, "y", 1), Option("go", "end")}, {{"end", {Say("kept"), Forever}}}}})};
    game.ShowWindow("A");
    game.Choose("go");
    game.ReopenAfter(1min);
    for (const auto& damage : damages) {
        // The index comes from the address, so the loop has to take the entries by reference.
        SCOPED_TRACE(&damage - damages);
        game.Quit();
        EditProgress(game, damage);
        game.Open();
        EXPECT_TRUE(TookError("DlcProgressData"));
        ASSERT_TRUE(game.IsLoaded());
        EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("go", "kept"));
    }
}

TEST(Saving, ASettingsRecordGivesWayToItsBackupAndElseKeepsAllButALanguageOutOfRange) {
    using common::ELanguage;
    using dlc::DlcPermanentData;
    struct Case {
        DlcPermanentData main;
        std::optional<DlcPermanentData> backup;
        bool playsInBack;
        ELanguage language;
    };
    // The first case takes everything from the backup: background play is on there, and the main
    // file's en is lost. The second has no backup, so only the language 9 is replaced and the
    // other setting stays. In the third a volume is infinite and no backup exists, so the whole
    // record is given up, even its background play.
    const Case cases[] = {
        {{.language = ELanguage::en, .bgmVolume = NAN, .IsValid = true},
         DlcPermanentData{.isBgmPlayingInBack = true, .IsValid = true},
         true,
         ELanguage::zh_CN},
        {{.language = ELanguage{9}, .isBgmPlayingInBack = true, .IsValid = true}, std::nullopt, true, ELanguage::zh_CN},
        // That of a new player.
        {{.soundVolume = -INFINITY, .isBgmPlayingInBack = true, .IsValid = true},
         std::nullopt,
         false,
         ELanguage::compliance},
    };
    Game game{Windows({{"A", {Forever}}})};
    const engine::Path file = game.DataFolder() / "DlcPermanentData.json";
    const engine::Path backupFile = game.DataFolder() / "DlcPermanentData_Backup.json";
    for (const auto& [main, backup, playsInBack, language] : cases) {
        SCOPED_TRACE(engine::ToJson(main));
        game.Quit();
        support::WriteFile(file, engine::ToJson(main));
        // This clears the backup of the round before, so that a case without one really has none.
        std::filesystem::remove(backupFile);
        if (backup) support::WriteFile(backupFile, engine::ToJson(*backup));

        game.Open();
        EXPECT_TRUE(TookError("DlcPermanentData.json"));
        EXPECT_EQ(dlc::DlcAudioMgr::instance->IsBGMusicPlayingInBack(), playsInBack);
        EXPECT_EQ(dlc::DlcLocalizationMgr::NowLanguage(), language);
    }
}

// Two parts mean that the key occurs once. Cutting at the last comma before it and adding a brace
// gives a valid record without the key. It must load with its chat, and only the pending change is
// gone: x stays 0 though its hour has passed.
TEST(Saving, DelayedChangesAreTheLastKeyAndMayBeMissing) {
    Game game{Windows({{"A", {Say("hi"), SetAfter(1h, "x", 1), Forever}}})};
    game.Quit();
    const auto parts = engine::Split(support::ReadFile(ProgressFile(game)), "\"delayedVariableChanges\"");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(engine::Contains(parts[0], "\"topWindowKey\""));

    support::WriteFile(ProgressFile(game), parts[0].substr(0, parts[0].rfind(',')) + "}");
    game.KillAndReopenAfter(2h);
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("hi"));
    EXPECT_EQ(IntOf(game, "x"), 0);
}

// The name decides the list: met_Keeping goes to the nested one, met to the outer one, and reading
// back joins both into two entries.
TEST(Saving, KeepingVariablesHaveTheirOwnLists) {
    dlc::VariableDicTable table;
    table.Store("met_Keeping", true);
    table.Store("met", 3);
    const auto saved = engine::FromJson<dlc::VariableArrayTable>(engine::ToJson(dlc::VariableArrayTable::From(table)));
    EXPECT_THAT(saved.keeping.boolVariablesKey, ElementsAre("met_Keeping"));
    EXPECT_THAT(saved.boolVariablesKey, IsEmpty());
    EXPECT_EQ(saved.ToDicTable().Entries().size(), 2u);
}

// A has three commands, with indices 0 to 2, so index 3 lies past the end. In each case A loses
// its chat and starts over, waiting its minute before it says "a" again, while B keeps what it
// had.
TEST(Saving, APositionThatNoLongerExistsIsRepairedAndItsChatDropped) {
    const std::function<void(dlc::DlcEveryChartData&)> losses[] = {
        [](auto& window) { window.flowchartPrefabName = "Dlc_A_gone"; },
        [](auto& window) { window.blockName = "gone"; },
        [](auto& window) { window.commandIndex = 3; },
    };
    for (const auto& loss : losses) {
        Game game{Windows({{"A", {Wait(1min), Say("a"), Forever}}, {"B", {Say("b"), Forever}}})};
        Pass(game, 2min);
        game.Quit();
        EditProgress(game, [&](auto& progress) { loss(progress.Window("A")); });
        game.Open();
        EXPECT_EQ(AllTexts(game), (std::map<std::string, Texts>{{"A", {}}, {"B", {"b"}}}));
        Pass(game, 1min);
        EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("a"));
    }
}

// Opening and quitting with the unreadable chart must not spoil the record for good. Once the
// chart is mended, "before" is there exactly once and the wait still leads to "after".
TEST(Saving, MendingAnUnreadableFlowchartBringsItsStoryBack) {
    const Chart chart{"A", {Say("before"), Wait(10min), Say("after"), Forever}};
    Game game{Windows({chart})};
    game.Quit();
    Rewrite(game, {"A", {"Misspelt"}});
    game.Open();
    EXPECT_TRUE(TookError("Misspelt"));

    game.Quit();
    Rewrite(game, chart);
    game.Open();
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("before"));
    Pass(game, 10min);
    EXPECT_THAT(game.Chat("A").Texts(), ElementsAre("before", "after"));
}

}  // namespace
}  // namespace script
