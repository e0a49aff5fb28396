/*
 * Checks which text a command shows when a CSV table offers translations, and that a malformed
 * table is reported and changes nothing. Localization reads the table on Initialize; then a
 * flowchart is loaded and run, and Say records what it was given. Commands and rows meet through
 * the string id, such as Say.1 for the item 1.
 */
#include "flowchart/Localization.h"

#include "flowchart/TestCommands.h"

namespace flowchart {
namespace {

using testing::ElementsAre;
using StoryTexts = FlowchartTest;

// The first two have no text of their own, so whatever they say comes from a table. The third
// falls back on "authored".
constexpr auto ThreeLines = "blocks: {a: [Say: {itemId: 1}, Say: {itemId: 2}, Say: {itemId: 3, text: authored}]}";

TEST_F(StoryTexts, FollowTheLanguageAndFallBack) {
    // The quoted cell holds doubled quotes, which stand for one, and a CRLF, which comes out as a
    // plain line feed. Its en-us neighbour in the Say.2 row is empty.
    sandbox.AddResource("Table.csv",
                        "Key,Standard,en-us\r\nSay.1,你好,\"Well, \"\"hi\"\"\r\nthere\"\r\n\r\nSay.2,再见,\r\n");
    auto& localization = sandbox.app.AddObject("Texts").Add<Localization>("Table");
    localization.Initialize("en-us");
    Flowchart& flowchart = Load(ThreeLines);
    flowchart.ExecuteBlock("a");
    // The table has no "fr" column, so Say.1 changes to its Standard text. Say.2 used that text
    // before, for its empty cell, and Say.3 has no row at all.
    localization.SetActiveLanguage("fr", true);
    flowchart.ExecuteBlock("a");
    EXPECT_THAT(trace.lines, ElementsAre("Well, \"hi\"\nthere", "再见", "authored", "你好", "再见", "authored"));
}

TEST_F(StoryTexts, ABrokenTableLeavesTheAuthoredTexts) {
    struct Case {
        std::string_view table;
        std::string_view error;
    };
    int tables = 0;
    for (const auto& [table, error] : {
             Case{"Key,Standard\nSay.3,\"open\nSay.4,x\n", ":2: this quote is never closed"},
             // The next cell's opening quote would close it, and the rows in between would become one text.
             {"Key,Standard\nSay.1,\"open\nSay.2,\"two\"\nSay.3,\"three\"\n",
              ":2: this quote is never closed: the one on line 3 does not end the cell"},
             {"Key,Standard\nSay.3,\"closed\" too soon\n", ":2: a quoted cell goes on after its closing quote"},
         }) {
        SCOPED_TRACE(table);
        // A new name for each case keeps the tables apart and lets the error be matched to its
        // file.
        const std::string name = fmt::format("Table{}", ++tables);
        sandbox.AddResource(name + ".csv", table);
        sandbox.app.AddObject("Texts").Add<Localization>(name).Initialize("Standard");
        EXPECT_TRUE(support::TookError(name + ".csv" + std::string{error}));
        Load(ThreeLines).ExecuteBlock("a");
        // Each table mentions Say.3, and in the second its row is even well-formed, so "authored"
        // shows that a broken table is dropped as a whole.
        EXPECT_EQ(trace.lines.back(), "authored");
    }
}

}  // namespace
}  // namespace flowchart
