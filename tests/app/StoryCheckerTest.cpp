/*
 * Runs the story checker as a separate process and compares its exit code, its listing and its
 * list of problems with what the story files deserve. A test first adds files to a temporary
 * resource folder, then calls Check, which fills the listing from standard output and the problems
 * from standard error. Both are empty until then. The exit code is 0 for stories that pass and 1
 * when there are problems.
 */
#include <gmock/gmock.h>

#include "engine/Text.h"
#include "support/Process.h"
#include "support/Shipped.h"
#include "support/TempFolder.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// Runs the real `ozira --check`, with no display, on the shipped files and those added.
class StoryChecker : public testing::Test {
protected:
    /// Gives the file's path.
    std::string Add(std::string_view file, std::string_view content) {
        // A problem starts with the path of its file and a line number, so the tests build the
        // start they expect from the path returned here.
        support::WriteFile(resources / file, content);
        return (resources / file).string();
    }

    /// Gives the exit code.
    int Check() {
        // With no display to connect to, Qt's xcb platform cannot start. The run therefore
        // succeeds only if checking never tries to open a window.
        support::Process ozira{{support::BuiltProgram("ozira"), "--check", "--resources", resources.Path()},
                               {{"DISPLAY", ""}, {"QT_QPA_PLATFORM", "xcb"}, {"XDG_RUNTIME_DIR", runtime.Path()}}};
        const int exitCode = ozira.Wait();
        listing = ozira.Output();
        problems = engine::Split(ozira.Errors(), "\n");
        // Splitting leaves an empty piece after the last line break. With it removed, an empty
        // list means that nothing was reported.
        std::erase(problems, "");
        return exitCode;
    }

    const support::TempFolder resources;
    const support::TempFolder runtime;  // without one, Qt adds a warning to the problems
    std::string listing;
    std::vector<std::string> problems;
};

TEST_F(StoryChecker, BothShippedStoriesPass) {
    EXPECT_EQ(Check(), 0);
    EXPECT_THAT(problems, IsEmpty());
    EXPECT_THAT(listing, AllOf(HasSubstr("/Flowchart/1-1.yaml"), HasSubstr("/DlcFlowchart/Dlc_Outside_1-1.yaml")));
    // The output is captured and not shown on a terminal, so it must have neither colour codes nor
    // leftover markup.
    EXPECT_THAT(listing, AllOf(Not(HasSubstr("\x1b")), Not(HasSubstr("<color")), Not(HasSubstr("<b>"))));
}

TEST_F(StoryChecker, ListsLinesIndentsAndSummaries) {
    Add("MyPrefabs/Flowchart/Sample.yaml", R"(variables:
  tries: {type: int, value: 0}
blocks:
  start:
    - If: {conditions: [{variable: tries, compareOperator: LessThan, value: 3}]}
    - OziraMessage: {itemId: 1, messageText: "Hello.\nAnyone?"}
    - EndIf
    - CallBlock: {enabled: false}
    - EndMark
)");
    EXPECT_EQ(Check(), 0);
    // The shipped stories are listed as well, so the sample is looked for as one part of the
    // whole. A disabled command is listed too, and its missing target does not change the exit
    // code.
    EXPECT_THAT(listing, HasSubstr(R"(
  start:
      5  | If  tries < 3
      6      | OziraMessage  "Hello.
             |               Anyone?"
      7  | EndIf
      8  | CallBlock (disabled)  未配置跳转Block！
      9  | EndMark  # 标记游戏结束)"));
}

TEST_F(StoryChecker, ReportsEveryProblemWithItsPlace) {
    const auto unreadable = Add("MyPrefabs/Flowchart/A.yaml", "blocks:\n  start:\n    - Dance\n");
    const auto invalid = Add("MyPrefabs/Flowchart/B.yaml", R"(blocks:
  start:
    - OziraMessage: {itemId: 1, messageText: And then nothing.}
  ask:
    - PlayerChoice: {itemId: 2, text: Go, targetBlock: start}
    - DefaultChoice: {targetBlock: start}
)");
    const auto second = Add("MyPrefabs/DlcFlowchart/Dlc_Ozira_9.yaml", R"(blocks:
  start:
    - CallFlowchart: {flowchartName: Dlc_Ozira_10}
)");
    const auto table = Add("Localization/Story.csv", "Key,Standard\nopen,\"never closed\n");
    const auto asset = Add("SignData.yaml", "signInfos:\n  - {characterKey: Ozira, motto: Onward}\n");

    EXPECT_EQ(Check(), 1);
    // The match is exact in number and order: the main story's flowcharts come first, then the
    // second story's, the tables and the other assets. A fault must not bring further problems
    // with it.
    EXPECT_THAT(problems, ElementsAre(AllOf(StartsWith(unreadable + ":3: "), HasSubstr("Dance")),
                                      StartsWith(invalid + ":3: OziraMessage is not valid at the end of block"),
                                      AllOf(StartsWith(invalid + ":6: "), HasSubstr("DefaultChoice时间配置有误")),
                                      AllOf(StartsWith(second + ":3: "), HasSubstr("Dlc_Ozira_10不存在")),
                                      StartsWith(table + ":2: "), StartsWith(asset + ":2: ")));
}

// Either would stop its story for good once it is reached.
TEST_F(StoryChecker, ReportsPicturesThatCannotBeShownAndTablesThatSwallowRows) {
    // This file exists but holds no picture, so its problem must also name the file. Lost, used
    // further down, has no file at all.
    const auto broken = Add("Images/Torn.png", "half a picture");
    Add("DlcImages/Blank.svg", "<svg/>");
    const auto first = Add("MyPrefabs/Flowchart/P.yaml", R"(blocks:
  start:
    - OziraMessage: {itemId: 1, imageId: Torn}
    - OziraMessage: {itemId: 2, imageId: Torn, enabled: false}
    - OziraMessage: {itemId: 3, imageId: Lost}
    - EndMark
)");
    const auto second = Add("MyPrefabs/DlcFlowchart/Dlc_Ozira_P.yaml", R"(blocks:
  start:
    - OziraMessage: {itemId: 1, imageId: Blank}
    - OziraMessage: {itemId: 2, messageText: Torn}
    - RestartGame
)");
    const auto table = Add("Localization/DlcStory.csv", "Key,Standard\na,\"open\nb,\"closed\"\n");

    EXPECT_EQ(Check(), 1);
    EXPECT_THAT(problems,
                ElementsAre(AllOf(StartsWith(first + ":3: "), HasSubstr(broken), HasSubstr("ID为Torn的图片不存在")),
                            AllOf(StartsWith(first + ":5: "), HasSubstr("ID为Lost的图片不存在")),
                            AllOf(StartsWith(second + ":3: "), HasSubstr("ID为Blank的图片不存在")),
                            StartsWith(table + ":2: this quote is never closed")));
}

}  // namespace
