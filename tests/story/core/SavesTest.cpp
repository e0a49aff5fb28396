/*
 * Drives a story through closings, kills and reopenings and checks what comes back. Typically a
 * test opens a Game over temporary folders, moves the virtual clock, alters the save or the
 * resources on disk, opens the game over the same files and compares the chat. EditSave reads and
 * rewrites PlayerData.json directly, so the tests close the game before they use it, and the edit
 * is what the next opening finds.
 */
#include "account/MobileSDKMgr.h"
#include "story/core/StoryTest.h"
#include "story/managers/DataMgr.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/GameMgr.h"
#include "support/CountingDisk.h"
#include "support/FailingDisk.h"

namespace story {
namespace {

using support::ReadFile;
using support::WriteFile;

// With bubbles of a second each, "a" comes after 1 s and "b" about a minute later, while "c" needs
// a further hour. Two minutes away therefore lead to "a" and "b" with the second wait still
// pending.
constexpr auto TwoWaits =
    "blocks: {1-1: [Say: a, WaitTime: {waitMinutes: 1}, Say: b, WaitTime: {waitHours: 1}, Say: c]}";

TEST(Saves, ARecordThatCannotBeLoadedGivesWayToTheBackupAndNeverReplacesIt) {
    // Each edit is meant to make the record unloadable on its own: dates that do not parse or have
    // a month 13, an index of -2, a key without its value, an enum value of 7, or numbers that are
    // not finite.
    const std::function<void(PlayerData&)> faults[] = {
        [](PlayerData& saved) { saved.latestSaveTime = "yesterday"; },
        [](PlayerData& saved) { saved.needNewDayMarkDate = "2027/13/1 0:00:00"; },
        [](PlayerData& saved) { saved.commandIndex = -2; },
        [](PlayerData& saved) { saved.variableArrayTable.intVariablesKey = {"n"}; },
        [](PlayerData& saved) {
            // The same key twice, which leaves two values for one variable.
            saved.variableArrayTable.Append("n", 1);
            saved.variableArrayTable.Append("n", 2);
        },
        [](PlayerData& saved) { saved.messageRecord->AddNewMessage({.messageSource = EMessageSource{7}}); },
        [](PlayerData& saved) { saved.o2Percent = NAN; },
        [](PlayerData& saved) { saved.engPercent = INFINITY; },
        [](PlayerData& saved) { saved.variableArrayTable.Append("f", -INFINITY); },
    };
    Game game{Story(TwoWaits)};
    game.Run(2s);
    game.ReopenAfter(0s);
    game.Quit();
    const engine::Path backupFile = game.DataFolder() / "PlayerData_Backup.json";
    const std::string backup = ReadFile(backupFile);

    for (const auto& fault : faults) {
        // EditSave parses the current file, so every round starts from what the previous round
        // left there, not from the first save.
        EditSave(game, fault);
        game.Open();
        EXPECT_THAT(game.Chat().Texts(), ElementsAre("a"));
        game.Quit();
        // Compared only after closing, so that a write made while quitting would show up too.
        EXPECT_EQ(ReadFile(backupFile), backup);
        TookError("PlayerData");
    }
}

TEST(Saves, WhatNoLongerExistsIsRepairedOrSkipped) {
    struct Case {
        std::function<void(PlayerData&)> edit;
        Texts chat;
    };
    // The first three stories start over: a fresh run of 3 s says "a" and is then held by the
    // one-minute wait. The block has five commands, 0 to 4, so index 5 is just past its end. The
    // others keep their place, so "b" remains.
    const Case cases[] = {
        {[](PlayerData& saved) { saved.flowchartPrefabName = "../gone"; }, {"a"}},
        {[](PlayerData& saved) { saved.blockName = "gone"; }, {"a"}},
        {[](PlayerData& saved) { saved.commandIndex = 5; }, {"a"}},
        {[](PlayerData& saved) { saved.flowchartPrefabName = "1-1(Clone)"; }, {"a", "b"}},
        {[](PlayerData& saved) {
             saved.messageRecord->AddNewMessage({.messageType = common::EMessageType::Image, .spriteId = "gone"});
         },
         {"a", "b"}},
        // A wait without a deadline had ended; one absurdly far away becomes a short one.
        {[](PlayerData& saved) { saved.commandToContinueTime = DateTime::Max().ToString(); }, {"a", "b", "c"}},
        {[](PlayerData& saved) { saved.commandToContinueTime = "3000/1/1 0:00:00"; }, {"a", "b"}},
    };
    for (const auto& [edit, chat] : cases) {
        Game game{Story(TwoWaits)};
        // Outlasts the one-minute wait but not the hour, so the position to be edited lies at the
        // second wait.
        game.ReopenAfter(2min);
        game.Quit();
        EditSave(game, edit);
        game.Open();
        game.Run(3s);
        EXPECT_EQ(game.Chat().Texts(), chat);
    }
}

TEST(Saves, AnUnreadableFlowchartLeavesTheStoryForWhenItIsMended) {
    Game game{Story(TwoWaits).OnPhone()};
    game.Run(2s);
    game.Quit();
    // The reference for the comparison below: neither pausing nor quitting may replace the story
    // while its flowchart cannot be read.
    const std::string save = ReadFile(StoryFile(game));
    const engine::Path file = game.ResourceFolder() / "MyPrefabs/Flowchart/1-1.yaml";

    WriteFile(file, "blocks: {1-1: [Shout]}");
    game.Open();
    game.Pause();
    game.Quit();
    EXPECT_TRUE(TookError("1-1.yaml:1: unknown command type"));
    EXPECT_EQ(ReadFile(StoryFile(game)), save);

    // WriteFile bypasses Story(), so the `Say:` shorthand has to be expanded here.
    WriteFile(file, Expand(TwoWaits));
    game.KillAndReopenAfter(2min);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("a", "b"));
}

TEST(Saves, AJumpToAMissingFlowchartKeepsTheChat) {
    Game game{Story("blocks: {1-1: [Say: a, CallFlowchart: {flowchartName: Later}]}")};
    game.Run(2s);
    game.ReopenAfter(1min);
    // The first run and the reopening together log the missing flowchart twice, since the jump is
    // tried again from the saved position.
    EXPECT_EQ(support::TestLog().TakeErrors("Later不存在"), 2);

    // Once the target exists, the same saved jump succeeds and "b" follows the old "a".
    WriteFile(game.ResourceFolder() / "MyPrefabs/Flowchart/Later.yaml",
              Expand("blocks: {Later: [Say: b, WaitCondition]}"));
    game.ReopenAfter(1min);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("a", "b"));
}

TEST(Saves, ThePhoneStopsALoopAsTheDesktopDoesAndSavesWhereItStopped) {
    std::vector<std::string> desktopErrors;
    for (const EPlatform platform : BothPlatforms) {
        SCOPED_TRACE(engine::NameOf(platform));
        // The dot in the stem keeps "PlayerData_Backup.json" out of the count.
        const auto disk = std::make_shared<support::CountingDisk>("PlayerData.");
        GameSetup setup = Story(R"(
variables: {n: {type: int}}
blocks:
  1-1: [Say: a, CallBlock: {targetBlock: loop}]
  loop: [SetVariable: {anyVar: {variable: n, value: 1}, setOperator: Add}, CallBlock: {targetBlock: loop}]
)")
                              .On(platform);
        setup.prepare = [&](engine::Application& application) { application.Provide<engine::Disk>(disk); };
        Game game{setup};
        // Forgets the writes made while opening, so that only those of the run itself are counted.
        disk->writes = 0;
        ASSERT_TRUE(RunUntilSaid(game, "a"));
        game.Frames(2);

        std::vector<std::string> errors = support::TestLog().Errors();
        // Each Game has its own temporary folder, so full paths would differ between the
        // platforms. An error without "1-1.yaml" is erased whole, because find then returns npos,
        // and fails the next check.
        for (std::string& error : errors) error.erase(0, error.find("1-1.yaml"));  // without the temporary folder
        EXPECT_THAT(errors, ElementsAre(testing::StartsWith("1-1.yaml:5: 100000 commands in a row")));
        // Relies on the desktop coming first in BothPlatforms; the phone's pass then compares with
        // what was kept here.
        if (platform == EPlatform::PC_Windows) desktopErrors = errors;
        EXPECT_EQ(errors, desktopErrors);
        EXPECT_TRUE(TookError(""));
        EXPECT_EQ(disk->writes, platform == EPlatform::PC_Windows ? 0 : 1);

        if (platform == EPlatform::PC_Windows) continue;
        // The position and the counter must both match the stopped flowchart, which shows that the
        // save was made at the stop and not earlier.
        const PlayerData saved = Saved(game);
        const common::FlowchartPosInfo stoppedAt = FlowchartMgr::instance->GetNowFlowchartPosInfo();
        EXPECT_EQ(saved.blockName, stoppedAt.blockName);
        EXPECT_EQ(saved.commandIndex, stoppedAt.commandIndex);
        EXPECT_THAT(saved.variableArrayTable.intVariablesValue, ElementsAre(std::get<int>(game.Variables().at("n"))));
    }
}

TEST(Saves, APhoneKilledRightAfterItRecordsAPositionReopensThere) {
    Game game{Story(R"(
variables: {n: {type: int}}
blocks:
  1-1: [Say: a, SetVariable: {anyVar: {variable: n, value: 1}, setOperator: Add}, CallBlock: {targetBlock: b}]
  b: [SetVariable: {anyVar: {variable: n, value: 1}, setOperator: Add}, WaitTime: {waitHours: 1}, Say: c, WaitCondition]
)")
                  .OnPhone()};
    // The condition is tested before each frame, so the save is read right after the frame that
    // entered `b`, with no later frame to write it.
    ASSERT_TRUE(game.RunUntil([] { return FlowchartMgr::instance->GetNowFlowchartPosInfo().blockName == "b"; }));
    const PlayerData saved = Saved(game);
    EXPECT_EQ(saved.blockName, "b");
    // Index 0 of `b` has already run and index 1 is the wait. One addition in each block makes n
    // 2.
    EXPECT_EQ(saved.commandIndex, 1);
    EXPECT_THAT(saved.variableArrayTable.intVariablesValue, ElementsAre(2));

    game.KillAndReopenAfter(2h);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("a", "c"));
    // Still 2, so reopening repeated neither addition.
    EXPECT_EQ(game.Variables().at("n"), support::VariableValue{2});
}

TEST(Saves, AFailingDiskDoesNotStopTheStory) {
    const auto disk = std::make_shared<support::FailingDisk>();
    GameSetup setup = Story(TwoWaits).OnPhone();
    setup.prepare = [&](engine::Application& application) { application.Provide<engine::Disk>(disk); };
    Game game{setup};
    // Set only after the game has opened, so the opening writes normally and every later step of
    // writing fails.
    disk->FailAt(0, support::FailingDisk::Fault::FromThenOn);
    // "b" is due after about 62 s: a second for each bubble and a minute between them. One frame a
    // second keeps that quick.
    EXPECT_TRUE(RunUntilSaid(game, "b", 70s, Slowly));
    EXPECT_TRUE(TookError(""));
}

TEST(Saves, AReloadAfterAnEndingKeepsTheSettingsButNotTheStory) {
    Game game{Story("blocks: {1-1: [Say: a, EndMark]}")};
    game.Run(2s);
    DataMgr::instance->end5 = true;
    GameMgr::instance->RestartGame();
    // Half a second is less than the first bubble takes, so an empty chat shows that the old one
    // is gone and the new one has not begun.
    game.Run(500ms);
    EXPECT_THAT(game.Chat().Texts(), IsEmpty());
    EXPECT_TRUE(DataMgr::instance->end5);
}

TEST(Saves, FilesOfTheRawIdAreTakenOverUntilTheStoryIsCleared) {
    std::string rawId;
    GameSetup setup = Story(TwoWaits).OnPhone();
    // Captures rawId by reference and runs at every opening, so changing the variable below
    // changes the id of the next opening.
    setup.prepare = [&](engine::Application&) {
        if (!rawId.empty()) account::MobileSDKMgr::SetRawPlayerId(rawId);
    };
    Game game{setup};
    game.ReopenAfter(2min);
    game.Quit();
    WriteFile(game.DataFolder() / "PlayerData42.json", ReadFile(StoryFile(game)));
    // Joined to the name as "42" is, the id "/x" would lead to this file; the empty chat below
    // shows that it is not taken over.
    WriteFile(game.DataFolder() / "PlayerData" / "x.json", ReadFile(StoryFile(game)));

    rawId = "/x";
    game.Open();
    EXPECT_THAT(game.Chat().Texts(), IsEmpty());

    rawId = "42";
    game.KillAndReopenAfter(0s);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("a", "b"));
    // PlayerData42.json was taken over a moment ago, but after the restart it must not bring the
    // old chat back.
    GameMgr::instance->RestartStory();
    game.Run(500ms);
    EXPECT_THAT(game.Chat().Texts(), IsEmpty());
}

TEST(Saves, TheChatIsShownInTheCurrentLanguageWithItsOldValues) {
    // Story() turns "|" into a line break, so the message makes two bubbles. The typed name makes
    // none, as sendMessage is false.
    Game game{Story(R"(
variables: {name: {type: string}, n: {type: int, value: 7}}
blocks:
  1-1:
    - PlayerInput: {stringVariable: name, sendMessage: false}
    - OziraMessage: {itemId: 1, autoWaitTime: false, messageText: "hi {$name}|{$n} at {$hour}"}
    - PlayerChoice: {itemId: 2, text: go, customMsgText: going, targetBlock: end}
  end: [WaitCondition]
)")};
    game.Type("Ann");
    game.Run(3s);
    game.Choose("go");
    // This text is not expanded, so it holds real line breaks. In the choice, " |###| " parts the
    // option from the message it sends.
    WriteFile(game.ResourceFolder() / "Localization/Story.csv",
              "Key,Standard\nOziraMessage.1-1.1.,\"嗨{$name}\n{$hour}点{$n}\"\nPlayerChoice.1-1.2.,走 |###| 走吧\n");
    game.ReopenAfter(3h);
    // The hour stays 10 although three more have passed. The new second line names its two values
    // in the other order, and that bubble keeps its old wording.
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("嗨Ann", "7 at 10", "走吧"));
}

}  // namespace
}  // namespace story
