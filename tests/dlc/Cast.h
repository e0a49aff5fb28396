#pragma once

#include <gmock/gmock.h>

#include "dlc/screen/MainDlcUI.h"
#include "support/Game.h"
#include "support/LogWatch.h"

// A small cast for the tests of the second story's window, and ways to look at that window.

namespace dlc::cast {

/// A flowchart whose first block has these commands, and then waits for ever.
inline support::GameSetup WithChat(const support::GameSetup& setup, const std::string& key, const std::string& commands,
                                   const std::string& otherBlocks = "") {
    const std::string name = "Dlc_" + key + "_1-1";
    return setup.WithFlowchart(name, fmt::format("variables: {{name: {{type: string, value: ''}}}}\n"
                                                 "blocks:\n  {}: [{} WaitTime: {{isNeverArrive: true}}]\n{}",
                                                 name, commands, otherBlocks));
}

/// A command for `WithChat` that posts its lines without delay.
inline std::string Say(const std::string& lines, int itemId = 1) {
    return fmt::format(R"(OziraMessage: {{itemId: {}, autoWaitTime: false, waitSeconds: 0, messageText: "{}"}},)",
                       itemId, lines);
}

/// Outside, Ann, the group Crew and the player's own window are open. Bob and the document Log can be found.
inline support::GameSetup Story() {
    auto setup = support::DlcStory()
                     .With("DlcGameMgrData.yaml", R"(
groupWindowKeyList: [Crew]
firstExecuteFlowChartInfos:
  - {flowchartName: Dlc_Ann_1-1, blockName: Dlc_Ann_1-1}
  - {flowchartName: Dlc_Outside_1-1, blockName: Dlc_Outside_1-1}
  - {flowchartName: Dlc_Crew_1-1, blockName: Dlc_Crew_1-1}
  - {flowchartName: Dlc_Player_1-1, blockName: Dlc_Player_1-1}
)")
                     .With("GroupCharacterData.yaml",
                           "groupInfos: [{groupWindowKey: Crew, memberWindowKeys: [Ann, Bob, Ozira, Player]}]")
                     .With("SignData.yaml", "signInfos: [{characterKey: Ann, sign: Back soon}]")
                     .With("DlcSearchIndexerData.yaml", R"(
searchTextFileIndexer: [{index: LOG-7, flowchartName: Dlc_Log_TextFile, blockName: show}]
searchWindowKeyIndexer: [{index: "555", windowKey: Bob}, {index: bobby, windowKey: Bob}]
searchExecuteFlowChartInfos: [{windowKey: Bob, flowchartName: Dlc_Bob_1-1, blockName: Dlc_Bob_1-1}]
)")
                     .With("TextFileData.yaml", "textFilesVTA: [{key: log, textFileVTA: Layouts/Log}]")
                     .With("Layouts/Log.qml", R"(import Ozira
ScrollView { Label { objectName: "Page"; text: "Day one"; height: 2000 } })")
                     .WithFlowchart("Dlc_Log_TextFile", "blocks: {show: [TextFileCommand: {textFileKey: log}]}");
    setup = WithChat(setup, "Ann", Say("Hello"));
    setup = WithChat(setup, "Bob", Say("Who is this?"));
    setup = WithChat(setup, "Outside", Say("Fog tonight"));
    setup = WithChat(setup, "Crew", Say("Bob：Present"));
    return WithChat(setup, "Player", "");
}

inline MainDlcUI& Screen() {
    return *MainDlcUI::instance;
}

inline const ElementInCharacterBtn& ButtonOf(std::string_view key) {
    if (const auto* button = Screen().ElementInCharacterBtns.Find(key)) return *button;
    throw std::out_of_range("there is no such button");
}

/// The names in the character list, from the top.
inline std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    for (const auto& label : Screen().CharacterBtnWindow.FindAll<ui::Label>("CharacterBtnName")) {
        names.push_back(label.Text());
    }
    return names;
}

/// Scrolls a bubble of the shown chat into view. Negative rows count from the newest.
inline ui::Element Bubble(int row) {
    const auto chat = Screen().NowMessageWindow.As<ui::MessageList>();
    return chat.Reveal(row < 0 ? chat.Count() + row : row);
}

/// Shows the window and clicks the avatar of its newest bubble.
inline void OpenPanel(support::Game& game, std::string_view key) {
    game.ShowWindow(key);
    game.Click(Bubble(-1).Find("CharacterSettingBtn"));
}

/// So many lines for `Say`.
inline std::string Lines(int count) {
    std::string lines = "line";
    for (int i = 1; i < count; ++i) lines += "\\nline";
    return lines;
}

}  // namespace dlc::cast
