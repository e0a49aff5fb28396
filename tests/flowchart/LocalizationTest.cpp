#include "flowchart/Localization.h"

#include "flowchart/TestCommands.h"

namespace flowchart {
namespace {

using testing::ElementsAre;
using StoryTexts = FlowchartTest;

constexpr auto ThreeLines = "blocks: {a: [Say: {itemId: 1}, Say: {itemId: 2}, Say: {itemId: 3, text: authored}]}";

TEST_F(StoryTexts, FollowTheLanguageAndFallBack) {
    sandbox.AddResource("Table.csv",
                        "Key,Standard,en-us\r\nSay.1,你好,\"Well, \"\"hi\"\"\r\nthere\"\r\n\r\nSay.2,再见,\r\n");
    auto& localization = sandbox.app.AddObject("Texts").Add<Localization>("Table");
    localization.Initialize("en-us");
    Flowchart& flowchart = Load(ThreeLines);
    flowchart.ExecuteBlock("a");
    localization.SetActiveLanguage("fr", true);
    flowchart.ExecuteBlock("a");
    EXPECT_THAT(trace.lines, ElementsAre("Well, \"hi\"\nthere", "再见", "authored", "你好", "再见", "authored"));
}

TEST_F(StoryTexts, ABrokenTableLeavesTheAuthoredTexts) {
    sandbox.AddResource("Table.csv", "Key,Standard\nSay.3,\"open\nSay.4,x\n");
    sandbox.app.AddObject("Texts").Add<Localization>("Table").Initialize("Standard");
    EXPECT_TRUE(support::TookError("Table.csv:2: this quote is never closed"));
    Load(ThreeLines).ExecuteBlock("a");
    EXPECT_EQ(trace.lines.back(), "authored");
}

}  // namespace
}  // namespace flowchart
