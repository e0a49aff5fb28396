/*
 * Builds stories as YAML flowcharts with matching CSV string tables, and brings a game to the
 * point where their messages are posted. Each story waits once, posts the same line again and
 * again while counting in a variable, and ends at a choice. FillChat relies on that shared line to
 * count what arrived.
 */
#include "Stories.h"

#include <stdexcept>

namespace bench {
namespace {

/// As long as a bubble of the shipped story gets.
constexpr auto Line = "信号灯亮了。那边真的有人吗？舱外的风还没有停，我先去看看制氧机。";
constexpr auto TableHeader = "Key,Standard,en-us\n";

constexpr auto Counter = "variables:\n  posted: {type: int, value: 0}\n";
constexpr auto NoOxygenUsed = "    - SetO2ConsumeFactor: {targetValue: 0}\n";
// Outlasts the one second that CloseUntilAllIsDue plays, so the messages fall due while the game
// is closed.
constexpr auto FirstWait = "    - WaitTime: {waitMinutes: 1}\n";
constexpr auto Count = "    - SetVariable: {anyVar: {variable: posted, value: 1}, setOperator: Add}\n";
constexpr auto Ending =
    "    - PlayerChoice: {itemId: 99999, text: Bye, targetBlock: end}\n  end:\n    - WaitTime: {waitHours: 1}\n";

std::string Message(int itemId) {
    return fmt::format("    - OziraMessage: {{itemId: {}, messageText: {}}}\n", itemId, Line);
}

// Item 7 of 1-1 gets the key "OziraMessage.1-1.7." and an empty last column. The commas in Line
// are full-width, so it needs no quotes.
std::string Row(std::string_view flowchart, int itemId) {
    return fmt::format("OziraMessage.{}.{}.,{},\n", flowchart, itemId, Line);
}

// The wait stands outside the talk block and so happens once. The test follows the count: with 10
// rounds, the tenth message makes posted 10, which is no longer less than 10, and the story goes
// on to Ending.
std::string Loop(std::string_view firstBlock, std::string_view opening, int rounds) {
    return fmt::format(R"({}blocks:
  {}:
{}{}    - CallBlock: {{targetBlock: talk}}
  talk:
{}{}    - If: {{conditions: [{{variable: posted, compareOperator: LessThan, value: {}}}]}}
    - CallBlock: {{targetBlock: talk}}
    - EndIf
{})",
                       Counter, firstBlock, opening, FirstWait, Message(1), Count, rounds, Ending);
}

}  // namespace

support::GameSetup WrittenOutStory(int messages) {
    std::string story = fmt::format("{}blocks:\n  1-1:\n{}{}", Counter, NoOxygenUsed, FirstWait);
    std::string table = TableHeader;
    for (int itemId = 1; itemId <= messages; ++itemId) {
        story += Message(itemId) + Count;
        table += Row("1-1", itemId);
    }
    return support::Story(story + Ending).With("Localization/Story.csv", table);
}

support::GameSetup LoopingStory(int messages) {
    return support::Story(Loop("1-1", NoOxygenUsed, messages))
        .With("Localization/Story.csv", TableHeader + Row("1-1", 1));
}

support::GameSetup LoopingDlcStory(int messages) {
    // Flowchart, first block and table key must all agree on this name, here Dlc_Ozira_1-1.
    const std::string name = fmt::format("Dlc_{}_1-1", DlcWindow);
    const std::string windows =
        fmt::format("initialWindowKeyList: [{0}]\nfirstExecuteFlowChartInfos: [{{flowchartName: {1}, blockName: {1}}}]",
                    DlcWindow, name);
    return support::DlcStory()
        .WithFlowchart(name, Loop(name, "", messages))
        .With("DlcGameMgrData.yaml", windows)
        .With("Localization/DlcStory.csv", TableHeader + Row(name, 1));
}

void CloseUntilAllIsDue(support::Game& game) {
    game.Run(1s);
    game.Quit();
    game.Wait(48h);
}

void FillChat(support::Game& game, int messages) {
    CloseUntilAllIsDue(game);
    game.Open();
    // A walk stops at its last message, and the choice after it follows live.
    game.Run(1s);
    // An exact match, so that no benchmark measures a chat of the wrong length.
    const int posted = game.Windows().begin()->second.Count(Line);
    if (posted != messages) throw std::runtime_error{fmt::format("{} of {} messages were posted", posted, messages)};
}

}  // namespace bench
