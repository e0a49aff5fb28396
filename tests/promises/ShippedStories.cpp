/*
 * Makes the shipped flowcharts independent of the clock by running regular expressions over their
 * YAML text. Each story function hands Edited a setup, a folder and replacements of its own, and
 * wraps the edited setup in a TimelessStory.
 */
#include <regex>

#include "promises/Stories.h"
#include "support/Shipped.h"

namespace promises {
namespace {

using Edits = std::vector<std::pair<std::string, std::string>>;

// The first edit keeps the command and swaps only its wait: "DefaultChoice: {waitHours: 5" becomes
// "DefaultChoice: {waitHours: 20000".
const Edits TimelessEdits = {
    {R"((DefaultChoice|WaitTimeForCondition|SetVariableDelay)(:\s*\{?)wait\w+: \d+)", "$1$2waitHours: 20000"},
    {R"(SetO2ConsumeFactor: .*)", "SetO2ConsumeFactor: {targetValue: 0}"},
    {R"(NOW_(O2|H2O)_VALUE)", "FROZEN_$1"},
    {R"(\{\$(hour|minute|t1|year|oziraYear|fatherYear)\})", "some"},
};

/// The setup with every shipped flowchart of that folder edited.
support::GameSetup Edited(support::GameSetup setup, std::string_view folder, Edits edits) {
    // The story's own edits run before the shared ones. The patterns are compiled from this joined
    // list, so patterns[i] belongs to edits[i].
    edits.insert(edits.end(), TimelessEdits.begin(), TimelessEdits.end());
    std::vector<std::regex> patterns;
    for (const auto& edit : edits) patterns.emplace_back(edit.first);

    for (const std::string& name : engine::files::List(support::ShippedResources() / folder)) {
        std::string yaml = support::ReadFile(support::ShippedResources() / folder / name);
        for (std::size_t i = 0; i < edits.size(); ++i) yaml = std::regex_replace(yaml, patterns[i], edits[i].second);
        setup.files[engine::Path{folder} / name] = yaml;
    }
    return setup;
}

}  // namespace

// Both stories come to rest where they would begin anew or go on for ever.

TimelessStory ShippedMainStory(std::uint64_t /*seed*/) {
    // The files are read and edited on the first call only; later calls copy the same setup,
    // whatever the seed.
    static const auto setup = Edited(
        support::Story("").WithFlowchart(
            "Rest", fmt::format("blocks: {{Rest: [PlayerChoice: {{text: {}, targetBlock: Rest}}]}}", LeaveAlone)),
        "MyPrefabs/Flowchart", {{"- (EndMark|RestartGame|CallDailyPart)", "- CallFlowchart: {flowchartName: Rest}"}});
    return {setup};
}

TimelessStory ShippedSecondStory(std::uint64_t /*seed*/) {
    static const auto setup =
        Edited(support::DlcStory(), "MyPrefabs/DlcFlowchart", {{"- RestartGame", "- WaitTime: {isNeverArrive: true}"}});
    return {setup, 48h, {{"Logbook", "LOG-19"}, {"Directory", "BOOK-800"}, {"Marit", "4417"}}};
}

}  // namespace promises
