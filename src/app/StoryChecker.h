#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/TerminalText.h"

namespace flowchart {
class Block;
class Command;
class CommandRegistry;
}  // namespace flowchart

namespace app {

/// What an author has in place of an editor: it lists flowcharts with their commands' summaries, and collects the
/// mistakes that it finds on the way. It needs no window and no scene.
class StoryChecker {
public:
    StoryChecker(std::ostream& listing, TextStyle style) : listing(listing), style(style) {}

    /// The flowcharts, string tables and data assets of both stories.
    void CheckStories();

    /// One line each: "path:line: what is wrong".
    const std::vector<std::string>& Problems() const { return problems; }

private:
    void CheckFlowcharts(const std::string& folder, const flowchart::CommandRegistry& registry,
                         const std::string& pictureFolder);
    void CheckBlock(const flowchart::Block& block, const std::string& pictureFolder);
    void CheckCommand(flowchart::Command& command, const std::string& pictureFolder);
    void List(const flowchart::Command& command);
    void CheckStringTables();
    template <class... Assets>
    void CheckDataAssets();
    void TryReading(std::string_view resourcePath, std::string_view extension, const std::function<void()>& read);

    std::ostream& listing;
    TextStyle style;
    std::vector<std::string> problems;
};

}  // namespace app
