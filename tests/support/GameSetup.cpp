/*
 * Builds the settings of a test game by chaining. Each method changes and returns a copy, so a
 * base setup can be shared between tests.
 */
#include "support/Game.h"

namespace support {
namespace {

constexpr auto EmptyStringTable = "Key,Standard,en-us\n";

}  // namespace

GameSetup GameSetup::With(std::string path, std::string content) const {
    GameSetup setup = *this;
    // A later file on the same path replaces the earlier one, so a test can override what Story
    // supplies.
    setup.files[std::move(path)] = std::move(content);
    return setup;
}

GameSetup GameSetup::WithFlowchart(std::string_view name, std::string yaml) const {
    // "Dlc_1-1" becomes MyPrefabs/DlcFlowchart/Dlc_1-1.yaml, and "1-1" becomes
    // MyPrefabs/Flowchart/1-1.yaml.
    const auto* folder = name.starts_with("Dlc_") ? "DlcFlowchart" : "Flowchart";
    return With(fmt::format("MyPrefabs/{}/{}.yaml", folder, name), std::move(yaml));
}

GameSetup GameSetup::On(common::EPlatform device) const {
    GameSetup setup = *this;
    setup.platform = device;
    return setup;
}

GameSetup GameSetup::At(DateTime moment) const {
    GameSetup setup = *this;
    setup.now = moment;
    return setup;
}

GameSetup Story(std::string yaml) {
    return GameSetup{}
        .WithFlowchart("1-1", std::move(yaml))
        .With("Localization/Story.csv", EmptyStringTable)
        .With("DailyInsertConfigs.yaml", "configs: []");
}

GameSetup DlcStory() {
    return GameSetup{.scene = "DLCGameScene"}.With("Localization/DlcStory.csv", EmptyStringTable);
}

}  // namespace support
