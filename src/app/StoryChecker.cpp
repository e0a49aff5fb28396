#include "app/StoryChecker.h"

#include <algorithm>
#include <ostream>

#include "common/DataAssets.h"
#include "common/DlcDataAssets.h"
#include "common/ResourcesPathConfig.h"
#include "common/StoryPictures.h"
#include "dlc/commands/DlcCommandRegistry.h"
#include "dlc/commands/OziraMessage.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "flowchart/CommandRegistry.h"
#include "flowchart/Flowchart.h"
#include "flowchart/StringTable.h"
#include "story/commands/OziraMessage.h"
#include "story/commands/StoryCommands.h"

namespace app {
namespace {

using flowchart::Command;

constexpr std::string_view YamlExtension = ".yaml";
constexpr std::string_view TableExtension = ".csv";
constexpr int IndentWidth = 4;

/// The errors that `action` logs or throws, each once: commands give their reasons through the log.
std::vector<std::string> ErrorsOf(const std::function<void()>& action) {
    std::vector<std::string> errors;
    const engine::LogObserver observer{[&](const engine::LogEntry& entry) {
        const bool isError = entry.level != engine::LogLevel::Message && entry.level != engine::LogLevel::Warning;
        if (isError && std::ranges::count(errors, entry.text) == 0) errors.emplace_back(entry.text);
    }};
    engine::LogFailureOf(action);
    return errors;
}

/// Most checks that fail without a word fail because of the command's place, so the report names the place.
std::string DescribeInvalid(const Command& command, const std::string& detail) {
    return fmt::format("{}: {} is not valid {} block \"{}\"{}{}", command.Location(), command.TypeName(),
                       command.IsLast() ? "at the end of" : "in", command.ParentBlock().Name(),
                       detail.empty() ? "" : ": ", detail);
}

template <class Message>
void CheckPictureOf(const Command& command, const std::string& pictureFolder) {
    // A picture that cannot be shown stops the story where it is sent, so it counts as much as a broken command.
    const auto* message = dynamic_cast<const Message*>(&command);
    if (message && message->IsPicture() && !common::FindPicture(pictureFolder, message->ImageId())) {
        engine::LogError("{}", message->MissingPictureText());
    }
}

}  // namespace

void StoryChecker::CheckStories() {
    CheckFlowcharts(common::ResourcesPathConfig::FlowchartPathPrefix, story::StoryCommands(),
                    common::ResourcesPathConfig::ImagePathPrefix);
    CheckFlowcharts(common::ResourcesPathConfig::DlcFlowchartPathPrefix, dlc::DlcCommandRegistry(),
                    common::ResourcesPathConfig::DlcImagePathPrefix);
    CheckStringTables();
    CheckDataAssets<common::DailyInsertConfigs, common::DlcGameMgrData, common::DlcMessageMgrData,
                    common::DlcSearchIndexerData, common::GroupCharacterData, common::SignData, common::TextFileData>();
}

void StoryChecker::CheckFlowcharts(const std::string& folder, const flowchart::CommandRegistry& registry,
                                   const std::string& pictureFolder) {
    const auto names = engine::Resources::List(folder, YamlExtension);
    if (names.empty()) problems.push_back(fmt::format("{}: no flowcharts found", folder));

    for (const std::string& name : names) {
        std::unique_ptr<flowchart::Flowchart> chart;
        TryReading(folder + name, YamlExtension, [&] { chart = flowchart::Flowchart::Load(folder + name, registry); });
        if (!chart) continue;

        listing << Render({.text = chart->Name(), .bold = true}, style) << "  (" << chart->SourcePath() << ")\n";
        for (const auto& block : chart->Blocks()) CheckBlock(*block, pictureFolder);
        listing << '\n';
    }
}

void StoryChecker::CheckBlock(const flowchart::Block& block, const std::string& pictureFolder) {
    listing << "  " << Render({.text = block.Name(), .bold = true}, style) << ":\n";
    for (const auto& command : block.Commands()) CheckCommand(*command, pictureFolder);
}

void StoryChecker::CheckCommand(Command& command, const std::string& pictureFolder) {
    bool isValid = true;
    auto details = ErrorsOf([&] {
        List(command);
        // A disabled command is passed over by the game, so it may be unfinished.
        if (!command.IsEnabled()) return;
        isValid = command.CheckValid();
        CheckPictureOf<story::OziraMessage>(command, pictureFolder);
        CheckPictureOf<dlc::OziraMessage>(command, pictureFolder);
    });
    if (isValid && details.empty()) return;

    if (details.empty()) details = RenderMarkup(command.GetSummary(), TextStyle::Plain);
    problems.push_back(DescribeInvalid(command, engine::Join(details, " ")));
}

void StoryChecker::List(const Command& command) {
    const std::string margin =
        fmt::format("{:>7}  {:{}}", command.SourceLine(), "", command.IndentLevel() * IndentWidth);
    const std::string name = command.TypeName() + (command.IsEnabled() ? "" : " (disabled)");
    // The buttons' colours were chosen as backgrounds; as a mark before the name they show on any terminal.
    const std::string button = Render({.text = "|", .color = command.GetButtonColor(), .bold = true}, style);
    const std::string lineBreak = fmt::format("\n{:{}}{} {:{}}  ", "", margin.size(), button, "", name.size());
    const std::string summary = engine::Join(RenderMarkup(command.GetSummary(), style), lineBreak);

    listing << margin << button << ' ' << name << (summary.empty() ? "" : "  ") << summary << '\n';
}

void StoryChecker::CheckStringTables() {
    const std::string folder = "Localization/";
    for (const std::string& name : engine::Resources::List(folder, TableExtension)) {
        TryReading(folder + name, TableExtension, [&] { engine::LoadResource<flowchart::StringTable>(folder + name); });
    }
}

template <class... Assets>
void StoryChecker::CheckDataAssets() {
    (TryReading(Assets::ResourcePath, YamlExtension, [] { engine::LoadResource<Assets>(Assets::ResourcePath); }), ...);
}

void StoryChecker::TryReading(std::string_view resourcePath, std::string_view extension,
                              const std::function<void()>& read) {
    try {
        read();
    } catch (const engine::DataError& error) {
        problems.emplace_back(error.what());
    } catch (const std::exception& error) {
        const auto found = engine::Resources::Find(resourcePath, {&extension, 1});
        problems.push_back(
            fmt::format("{}:1: {}", found ? found->file.string() : std::string{resourcePath}, error.what()));
    }
}

}  // namespace app
