/*
 * Turns short C++ calls into the YAML of a story and gives the tests a simple view of the running
 * game and its saved record. The command helpers each return one line of YAML; a Chart collects
 * such lines into blocks, and Windows() writes the charts and the list of those that start first
 * into a game setup. The other helpers let time pass, read variables and chats, or change files
 * under a game. The naming rule of FullName ties it all together, since charts, their first
 * blocks, their files and the jumps between them use the same name.
 */
#include "dlc/Script.h"

#include "engine/Json.h"
#include "engine/Text.h"

namespace script {
namespace {

// A name without an underscore is a window's first chart: A becomes Dlc_A_1-1. One with an
// underscore already says which chart it is: A_2 becomes Dlc_A_2.
std::string FullName(const std::string& chartName) {
    return "Dlc_" + chartName + (engine::Contains(chartName, "_") ? "" : "_1-1");
}

// Fractions are cut off, so 1500ms gives 1 and anything below a second gives 0. Only Say passes
// fractions on.
int Seconds(TimeSpan span) {
    return static_cast<int>(span.TotalSeconds());
}

std::string BlockYaml(const std::string& name, const Commands& commands) {
    // A block without commands is written as an explicit empty list, because a bare key would be
    // null in YAML.
    std::string yaml = fmt::format("  {}:{}\n", name, commands.empty() ? " []" : "");
    for (const std::string& command : commands) yaml += "    - " + command + "\n";
    return yaml;
}

// Every chart declares the same four variables, so a command can use them in any window. The start
// commands go into a block named like the chart, which is what lets a jump give one name for both
// chart and block.
std::string ChartYaml(const Chart& chart) {
    std::string yaml = R"(variables:
  x: {type: int, value: 0}
  y: {type: int, value: 0}
  name: {type: string, value: ""}
  IS_MOBILE_ADAPT: {type: bool, value: false}
blocks:
)";
    yaml += BlockYaml(FullName(chart.name), chart.start);
    for (const auto& [name, commands] : chart.blocks) yaml += BlockYaml(name, commands);
    return yaml;
}

std::string Condition(const std::string& variable, int value) {
    // The text has no braces of its own, since If and WaitFor place it inside their own map, the
    // latter next to waitSeconds.
    return fmt::format("conditions: [{{variable: {}, value: {}}}]", variable, value);
}

}  // namespace

// Only the charts in "first" are listed to run at the start, in the given order. Those in "later"
// are just stored and run when a command leads to them. Switchboard is always listed as a group
// window, whether or not a story has it.
support::GameSetup Windows(const std::vector<Chart>& first, const std::vector<Chart>& later) {
    support::GameSetup setup = support::DlcStory();
    std::string data = "groupWindowKeyList: [Switchboard]\nfirstExecuteFlowChartInfos:\n";
    for (const Chart& chart : first) {
        data += fmt::format("  - {{flowchartName: {0}, blockName: {0}}}\n", FullName(chart.name));
        setup = setup.WithFlowchart(FullName(chart.name), ChartYaml(chart));
    }
    for (const Chart& chart : later) setup = setup.WithFlowchart(FullName(chart.name), ChartYaml(chart));
    return setup.With("DlcGameMgrData.yaml", data);
}

engine::Path FileOf(const Game& game, const std::string& chartName) {
    return game.ResourceFolder() / "MyPrefabs/DlcFlowchart" / (FullName(chartName) + ".yaml");
}

void Rewrite(const Game& game, const Chart& chart) {
    support::WriteFile(FileOf(game, chart.name), ChartYaml(chart));
}

std::string Say(const std::string& lines, TimeSpan typing) {
    return fmt::format(R"(OziraMessage: {{messageText: "{}", autoWaitTime: false, waitSeconds: {}}})",
                       engine::ReplaceAll(lines, "\n", "\\n"), typing.TotalSeconds());
}

std::string Wait(TimeSpan span) {
    return fmt::format("WaitTime: {{waitSeconds: {}}}", Seconds(span));
}

std::string Option(const std::string& text, const std::string& block) {
    // The quotes let a text hold spaces or colons and let the target be empty. A double quote in
    // the text itself would end the string early.
    return fmt::format(R"(PlayerChoice: {{text: "{}", targetBlock: "{}"}})", text, block);
}

std::string Default(TimeSpan span, const std::string& block) {
    return fmt::format("DefaultChoice: {{waitSeconds: {}, targetBlock: {}}}", Seconds(span), block);
}

std::string Add(const std::string& variable, int amount) {
    return fmt::format("SetVariable: {{anyVar: {{variable: {}, value: {}}}, setOperator: Add}}", variable, amount);
}

std::string SetAfter(TimeSpan delay, const std::string& variable, int value) {
    return fmt::format("SetVariableDelay: {{waitSeconds: {}, anyVar: {{variable: {}, value: {}}}}}", Seconds(delay),
                       variable, value);
}

std::string If(const std::string& variable, int value) {
    return fmt::format("If: {{{}}}", Condition(variable, value));
}

std::string WaitFor(const std::string& variable, int value, TimeSpan longest) {
    return fmt::format("WaitTimeForCondition: {{waitSeconds: {}, {}}}", Seconds(longest), Condition(variable, value));
}

std::string Goto(const std::string& block) {
    return fmt::format("CallBlock: {{targetBlock: {}}}", block);
}

std::string GotoChart(const std::string& chartName) {
    return fmt::format("CallFlowchart: {{flowchartName: {}}}", FullName(chartName));
}

std::string Open(const std::string& chartName) {
    return fmt::format("StartAnCharacterChart: {{targetFlowchartName: {0}, targetBlockName: {0}}}",
                       FullName(chartName));
}

std::string Stop(const std::string& window) {
    return fmt::format("InterruptCharacterChart: {{windowKeyOfStopping: {}}}", window);
}

std::string Redirect(const std::string& chartName) {
    // The part before the first underscore is the window to stop, so A_2 stops A and starts
    // Dlc_A_2 in it.
    return fmt::format("InterruptChartAndCallCommand: {{windowKeyOfStopping: {0}, flowchartName: {1}, blockName: {1}}}",
                       engine::Split(chartName, "_").front(), FullName(chartName));
}

void Pass(Game& game, TimeSpan time) {
    game.Run(time, 4);
}

// A variable the game does not list counts as 0. One that is no int makes std::get throw.
int IntOf(const Game& game, const std::string& variable) {
    const support::Variables variables = game.Variables();
    return variables.contains(variable) ? std::get<int>(variables.at(variable)) : 0;
}

// A window without texts still gets an entry with an empty list, so comparing the whole map also
// checks which windows exist.
std::map<std::string, Texts> AllTexts(const Game& game) {
    std::map<std::string, Texts> texts;
    for (const auto& [key, chat] : game.Windows()) texts[key] = chat.Texts();
    return texts;
}

engine::Path ProgressFile(const Game& game) {
    return game.DataFolder() / "DlcProgressData.json";
}

// This reads the file, not the running game, so it shows the state of the last save.
dlc::DlcProgressData ReadProgress(const Game& game) {
    return engine::FromJson<dlc::DlcProgressData>(support::ReadFile(ProgressFile(game)));
}

// Only the main file is rewritten and the backup stays as it was, which lets a test damage one and
// see the other take over.
void EditProgress(const Game& game, const std::function<void(dlc::DlcProgressData&)>& edit) {
    dlc::DlcProgressData progress = ReadProgress(game);
    edit(progress);
    support::WriteFile(ProgressFile(game), engine::ToJson(progress));
}

}  // namespace script
