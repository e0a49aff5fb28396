#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "dlc/managers/DlcProgressData.h"
#include "support/Game.h"
#include "support/LogWatch.h"

/// Small second stories, written as lists of commands. Every flowchart shares the variables `x` and `y` (int),
/// `name` (string) and `IS_MOBILE_ADAPT`, and begins at the block that is named like it.
namespace script {

using Commands = std::vector<std::string>;
using Texts = std::vector<std::string>;
using support::Game;

struct Chart {
    /// "A" is the first flowchart of the window A, "Dlc_A_1-1"; "A_2" is "Dlc_A_2".
    std::string name;
    Commands start;
    std::vector<std::pair<std::string, Commands>> blocks = {};
};

/// A story that begins with the windows of `first`, and can go on to the flowcharts of `later`.
support::GameSetup Windows(const std::vector<Chart>& first, const std::vector<Chart>& later = {});
/// Replaces a flowchart's file while the game is closed.
void Rewrite(const Game& game, const Chart& chart);
engine::Path FileOf(const Game& game, const std::string& chartName);

/// Each line is typed for `typing`.
std::string Say(const std::string& lines, TimeSpan typing = 1s);
std::string Wait(TimeSpan span);
std::string Option(const std::string& text, const std::string& block);
std::string Default(TimeSpan span, const std::string& block);
std::string Add(const std::string& variable, int amount);
std::string SetAfter(TimeSpan delay, const std::string& variable, int value);
std::string If(const std::string& variable, int value);
std::string WaitFor(const std::string& variable, int value, TimeSpan longest);
std::string Goto(const std::string& block);
std::string GotoChart(const std::string& chartName);
std::string Open(const std::string& chartName);
std::string Stop(const std::string& window);
/// Sends the window that the flowchart is named for to its start.
std::string Redirect(const std::string& chartName);

inline const std::string Else = "Else";
inline const std::string EndIf = "EndIf";
inline const std::string EndWait = "EndWaitTimeForCondition";
inline const std::string Forever = "WaitTime: {isNeverArrive: true}";
inline const std::string AskName = "PlayerInput: {stringVariable: name}";

/// Lets time pass in the open game, at few frames a second.
void Pass(Game& game, TimeSpan time);
int IntOf(const Game& game, const std::string& variable);
std::map<std::string, Texts> AllTexts(const Game& game);

engine::Path ProgressFile(const Game& game);
dlc::DlcProgressData ReadProgress(const Game& game);
void EditProgress(const Game& game, const std::function<void(dlc::DlcProgressData&)>& edit);

}  // namespace script
