/*
 * Checks what an author is told about a flowchart and how its commands are grouped, timed and
 * named. Read() writes a block of commands into a game's files, loads that flowchart and returns
 * one command, which the test then questions without playing the story. The last two tests need no
 * flowchart and call the text and name helpers directly.
 */
#include "common/commands/AuthoredText.h"
#include "dlc/Script.h"
#include "dlc/commands/Choices.h"
#include "dlc/commands/DlcCommandRegistry.h"
#include "dlc/managers/DictionaryExtensions.h"

// What an author is told about a flowchart, and the rules about its structure that both stories share.

namespace script {
namespace {

using common::EChoiceGroupType;
using support::TookError;
using testing::ElementsAre;

/// A flowchart that is only looked at.
class Authoring : public testing::Test {
protected:
    // Each call writes its chart under a new name and adds an "end" block for options and jumps to
    // lead to. The returned command belongs to the loaded chart, so it dies with the next call to
    // Read(). The command at the index must be of the DlcOziraCommand family, since the result of
    // AsFamily() is dereferenced unchecked.
    dlc::DlcOziraCommand& Read(const Commands& commands, int index) {
        const std::string name = fmt::format("A_{}", ++count);
        Rewrite(game, {name, commands, {{"end", {Forever}}}});
        chart = flowchart::Flowchart::Load("MyPrefabs/DlcFlowchart/Dlc_" + name, dlc::DlcCommandRegistry());
        return *dlc::DlcOziraCommand::AsFamily(chart->Blocks().front()->CommandAt(index));
    }

    Game game{Windows({{"A", {Forever}}})};
    std::unique_ptr<flowchart::Flowchart> chart;
    int count = 0;
};

TEST_F(Authoring, ACommandIsCheckedInItsPlace) {
    const std::string option = Option("a", "end");
    const std::string document = "TextFileCommand: {textFileKey: Logbook}";
    struct Case {
        Commands block;
        // The position in the block of the command to be checked; the others are just its
        // surroundings.
        int index;
        bool valid;
        // Part of the error expected in the log; rows that leave it out expect none, even where
        // the command is invalid.
        std::string reason = {};
    };
    // An option must end its block, though further options and closed If parts may follow it, and
    // inside an If it may be followed by more after the EndIf. A default choice needs a time above
    // zero, must be alone in its group and must come last. If and WaitFor need their closing
    // commands, and a Goto inside an If needs the EndIf too. Targets such as flowcharts and music
    // must exist.
    const Case cases[] = {
        {{Say("a")}, 0, false},
        {{Forever}, 0, true},
        {{option, Say("a")}, 0, false, "不位于Block末尾"},
        {{If("x", 1), option, EndIf, Say("a")}, 1, true},
        {{option, If("x", 1), option, EndIf}, 0, true},
        {{option, Default(0s, "end")}, 1, false, "时间配置有误"},
        {{Default(1s, "end"), Default(1s, "end")}, 1, false, "存在其他DefaultChoice"},
        {{Default(1s, "end"), option}, 0, false, "没有放置在ChoiceGroup最后"},
        {{If("x", 1), Say("a")}, 0, false, "无对应的Else或EndIf"},
        {{If("x", 1), Goto("end"), Say("a")}, 1, false, "并无EndIf"},
        {{WaitFor("x", 1, 1s), Say("a")}, 0, false, "无对应的EndWaitTimeForCondition"},
        {{If("x", 1), EndIf, WaitFor("x", 1, 1s), document, EndWait}, 3, true},
        {{document, Say("a")}, 0, false},
        {{GotoChart("A_Missing")}, 0, false, "不存在"},
        {{"ChangeBGMusic: {musicId: 背景}", Forever}, 0, true},
        {{"ChangeBGMusic: {musicId: none}", Forever}, 0, false, "找不到对应ID的音乐资源"},
    };
    for (const auto& [block, index, valid, reason] : cases) {
        SCOPED_TRACE(testing::PrintToString(block));
        EXPECT_EQ(Read(block, index).CheckValid(), valid);
        EXPECT_EQ(TookError(reason), !reason.empty());
    }
}

TEST_F(Authoring, TheThreeKindsOfGroup) {
    const std::string option = Option("a", "end");
    // The cast relies on the command at index 8 being an option. Counting from 0, the options
    // stand at 1, 3, 5, 7 and 8, with the If at 2, the Else at 4 and the EndIf at 6.
    auto& last = static_cast<dlc::ChoiceBase&>(
        Read({Say("a"), option, If("x", 1), option, Else, option, EndIf, option, option}, 8));
    const auto indexes = [&](EChoiceGroupType type) {
        std::vector<int> members;
        for (const dlc::ChoiceBase* each : last.GetChoiceGroup(type)) members.push_back(each->CommandIndex());
        return members;
    };
    // Abs takes the unbroken run of options around the last one, so the EndIf at 6 ends it.
    EXPECT_THAT(indexes(EChoiceGroupType::Abs), ElementsAre(7, 8));
    EXPECT_THAT(indexes(EChoiceGroupType::IgnoreIf), ElementsAre(1, 3, 5, 7, 8));
    // CheckIf also reaches back across the If but follows one branch: it keeps 5 from the Else and
    // leaves out 3.
    EXPECT_THAT(indexes(EChoiceGroupType::CheckIf), ElementsAre(1, 5, 7, 8));
}

TEST_F(Authoring, TypingTimeIsRoundedToTheEvenSecond) {
    // Two messages of 1.25 s make 2.5 s, which is rounded to 2; two of 1.75 s make 3.5 s, rounded
    // to 4. A half goes to the even neighbour.
    EXPECT_EQ(Read({Say("a\nb", 1250ms)}, 0).GetOverallTimeConsumed(), TimeSpan{2s});
    EXPECT_EQ(Read({Say("a\nb", 1750ms)}, 0).GetOverallTimeConsumed(), TimeSpan{4s});
    // The speaker is not counted, each Chinese character counts as one and "ok" as one word: 2 + 1
    // = 3.
    EXPECT_EQ(Read({Say("Pell：你好 ok")}, 0).GetTextWordsCount(), 3);
}

TEST(StringTableCells, AnOptionHasAtMostTwoTexts) {
    std::string text;
    std::string custom;
    // Joining and splitting gives both texts back, without the carriage return.
    common::SplitOptionTexts(common::JoinOptionTexts("a\r", "b"), "id", text, custom);
    // A third part is an error, and both outputs keep the values of the call before, which is why
    // "ab" is still expected below.
    common::SplitOptionTexts("1 |###| 2 |###| 3", "id", text, custom);
    EXPECT_TRUE(TookError("standardText格式错误"));
    EXPECT_EQ(text + custom, "ab");
}

TEST(FlowchartNames, AreStoredWithoutTheCopySuffix) {
    dlc::WindowTable<std::string> names;
    std::string reset;
    dlc::DictionaryExtensions::AddWithResetFlowchartName(names, "A", "Dlc_A_1(Clone)");
    // The key is taken, so the stored name stays, but the shortened name is still handed out
    // through the last argument.
    EXPECT_FALSE(dlc::DictionaryExtensions::TryAddWithResetFlowchartName(names, "A", "Dlc_A_2(Clone)", reset));
    EXPECT_EQ(names["A"] + reset, "Dlc_A_1Dlc_A_2");
}

}  // namespace
}  // namespace script
