/*
 * Builds one short story for either scene and plays it. A flowchart and its string table are kept
 * as templates, which WithItsFiles fills with the scene's flowchart and picture names and adds to
 * the setup. Reply and HasReplied then work on whichever chat window the scene uses.
 */
#include "promises/ThreeReplies.h"

#include <gtest/gtest.h>

#include "engine/Text.h"

namespace promises {
namespace {

// The first block bears the flowchart's own name, so both become NAME. It adds 1 to tries once, so
// the third block compares 1 with 9, shows its message with {$tries} and skips the Else branch,
// which would call the first block again.
constexpr auto Flowchart = R"(variables:
  tries: {type: int, value: 0}
  mood: {type: float, value: 0.5}
  name: {type: string, value: "Kim"}
blocks:
  NAME:
    - OziraMessage: {itemId: 1, messageText: "你好，{$name}。"}
    - SetVariable: {anyVar: {variable: tries, value: 1}, setOperator: Add}
    - PlayerChoice: {itemId: 2, text: one, targetBlock: second}
  second:
    - OziraMessage: {itemId: 3, imageId: PICTURE}
    - SetVariable: {anyVar: {variable: mood, value: 2}, setOperator: Divide}
    - SetVariable: {anyVar: {variable: name, value: Lee}}
    - PlayerChoice: {itemId: 4, text: two, targetBlock: third}
    - DefaultChoice: {waitHours: 5, targetBlock: third}
  third:
    - WaitTime: {waitSeconds: 3}
    - If:
        conditions:
          - {variable: tries, compareOperator: LessThan, value: 9}
    - OziraMessage:
        itemId: 5
        messageText: |-
          还在吗？
          {$tries}
    - Else
    - CallBlock: {targetBlock: NAME}
    - EndIf
    - PlayerChoice: {itemId: 6, text: three, targetBlock: last}
  last:
    - DynamicWaitTime: {rule: GetUp}
    - CallFlowchart: {flowchartName: NAME}
)";

// The last record spans lines inside its quotes, and a doubled quote stands for a single one, so
// reading this table takes a real CSV parser.
constexpr auto StringTable = R"(Key,Standard,en-us
OziraMessage.NAME.1.,"你好，{$name}。","Hello, {$name}."
PlayerChoice.NAME.2.,one,one
OziraMessage.NAME.5.,"还在吗？
{$tries}","Still ""there""?
{$tries}"
)";

ThreeReplies WithItsFiles(ThreeReplies story, std::string_view flowchart, std::string_view picture) {
    const auto fill = [&](std::string_view text) {
        return engine::ReplaceAll(engine::ReplaceAll(text, "NAME", flowchart), "PICTURE", picture);
    };
    story.setup = story.setup.With(story.flowchartFile, fill(Flowchart)).With(story.stringTableFile, fill(StringTable));
    return story;
}

}  // namespace

ThreeReplies ThreeReplies::InMainStory() {
    return WithItsFiles({"MainStory", support::Story(""), "", "PlayerData", "UISaveData",
                         "MyPrefabs/Flowchart/1-1.yaml", "Localization/Story.csv"},
                        "1-1", "Swing");
}

ThreeReplies ThreeReplies::InSecondStory() {
    const auto setup = support::DlcStory().With(
        "DlcGameMgrData.yaml",
        "firstExecuteFlowChartInfos: [{flowchartName: Dlc_Outside_1-1, blockName: Dlc_Outside_1-1}]");
    return WithItsFiles({"SecondStory", setup, "Outside", "DlcProgressData", "DlcPermanentData",
                         "MyPrefabs/DlcFlowchart/Dlc_Outside_1-1.yaml", "Localization/DlcStory.csv"},
                        "Dlc_Outside_1-1", "Fog");
}

void ThreeReplies::Reply(support::Game& game, const std::string& text) const {
    // The option must be the only one on offer. A failed assertion leaves only this function, so
    // the calling test goes on.
    ASSERT_TRUE(game.RunUntil([&] { return game.Chat(window).options == std::vector{text}; }, 60s, 10)) << text;
    // The main story has an empty window name and needs no switching.
    if (!window.empty()) game.ShowWindow(window);
    game.Choose(text);
    game.Run(1s, 10);
}

bool ThreeReplies::HasReplied(const support::Game& game, const std::string& text) const {
    const auto windows = game.Windows();
    // The window may not exist yet, so its presence is tested before at() is called.
    return windows.contains(window) && windows.at(window).Contains(text);
}

}  // namespace promises
