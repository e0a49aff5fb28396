// Opening a long story file, against parsing the same content written as JSON.

#include <rapidjson/document.h>

#include <stdexcept>

#include "Figures.h"
#include "engine/Resources.h"
#include "flowchart/Flowchart.h"
#include "story/commands/StoryCommands.h"
#include "support/Sandbox.h"

namespace bench {
namespace {

/// As long as a bubble of the shipped story gets.
constexpr auto Line = "信号灯亮了。那边真的有人吗？舱外的风还没有停，我先去看看制氧机。";

/// One story, as YAML in the way that authors write it and as the JSON that says the same.
struct StoryFile {
    std::string yaml;
    std::string json;
};

/// A message and a change of a variable, `messages` times.
StoryFile LongStory(int messages) {
    StoryFile file{
        .yaml = "variables:\n  posted: {type: int, value: 0}\nblocks:\n  1-1:\n",
        .json = R"({"variables": {"posted": {"type": "int", "value": 0}}, "blocks": {"1-1": [)",
    };
    for (int itemId = 1; itemId <= messages; ++itemId) {
        file.yaml += fmt::format("    - OziraMessage: {{itemId: {}, messageText: {}}}\n", itemId, Line);
        file.yaml += "    - SetVariable: {anyVar: {variable: posted, value: 1}, setOperator: Add}\n";
        file.json += fmt::format(R"({}{{"OziraMessage": {{"itemId": {}, "messageText": "{}"}}}},)",
                                 itemId == 1 ? "\n" : "\n ", itemId, Line);
        file.json += R"(
 {"SetVariable": {"anyVar": {"variable": "posted", "value": 1}, "setOperator": "Add"}})";
        if (itemId < messages) file.json += ',';
    }
    file.json += "\n]}}\n";
    return file;
}

/// Each trial opens the file as the game's first opening of it does, and then forgets it, as the JSON side forgets
/// its document: both read into memory that the previous round has given back.
class Opening {
public:
    Opening(support::Sandbox& sandbox, int messages)
        : story(LongStory(messages)),
          name(fmt::format("Long{}", messages)),
          commands(2 * static_cast<std::size_t>(messages)) {
        sandbox.AddResource(name + ".yaml", story.yaml);
    }

    double Seconds() const {
        std::unique_ptr<flowchart::Flowchart> chart;
        const double seconds = SecondsFor([&] { chart = flowchart::Flowchart::Load(name, story::StoryCommands()); });
        if (!chart || chart->Blocks().front()->Commands().size() != commands) {
            throw std::runtime_error{"the long story was not read whole"};
        }
        engine::Service<engine::Resources>() = {};
        return seconds;
    }

    double JsonSeconds() const {
        rapidjson::Document document;
        const double seconds = SecondsFor([&] { document.Parse(story.json.data(), story.json.size()); });
        if (document.HasParseError() || document["blocks"]["1-1"].Size() != commands) {
            throw std::runtime_error{"the long story's JSON was not read whole"};
        }
        return seconds;
    }

private:
    StoryFile story;
    std::string name;
    std::size_t commands;
};

// The parser's events alone take about seven times the JSON parse, so this bound leaves little room on a machine
// whose other work leaves the memory busy.
const bool storyFile = Register("OpeningAStoryFile", [](Figures& figures) {
    support::Sandbox sandbox;
    Opening many{sandbox, 10'000};
    Opening few{sandbox, 1'000};
    const auto median = MedianOf(
        15, {[&] { return many.Seconds(); }, [&] { return many.JsonSeconds(); }, [&] { return few.Seconds(); }});
    figures.Ratio("10,000 messages and changes against a JSON parse of the same", median[0], median[1], 10);
    figures.Ratio("10,000 messages and changes against 1,000", median[0], median[2], 12);
});

}  // namespace
}  // namespace bench
