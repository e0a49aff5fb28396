/*
 * Compares the shipped flowcharts with the string tables that translate them, and with the block
 * names the game depends on, without playing a story. One half collects every text that needs a
 * row, under the key the table should use. The other half goes through the table and strikes off
 * each text it finds, so that a missing, surplus, repeated or outdated row fails. Both stories go
 * through the same two functions and differ only in folder and table.
 */
#include <regex>

#include <gmock/gmock.h>

#include "common/Funcs.h"
#include "common/StrHelper.h"
#include "engine/Resources.h"
#include "flowchart/Csv.h"
#include "support/Sandbox.h"

namespace {

using engine::DataNode;
using engine::Resources;

const std::string MainFolder = "MyPrefabs/Flowchart/";
const std::string SecondFolder = "MyPrefabs/DlcFlowchart/";

// The path has no extension, and a flowchart that cannot be found is an error and not an empty
// result. The last test relies on that to check that files exist.
DataNode BlocksOf(const std::string& path) {
    constexpr std::string_view Yaml[] = {".yaml"};
    const auto file = Resources::Find(path, Yaml);
    if (!file) throw std::runtime_error("there is no flowchart " + path);
    return *file->ReadYaml().Find("blocks");
}

// A field that is absent and one that is empty give the same result, so callers need not tell them
// apart.
std::string Field(const DataNode& fields, std::string_view name) {
    const DataNode* value = fields.Find(name);
    return value ? value->AsString() : "";
}

/// What the string table has to repeat for a command. Empty for one without a text.
std::string StandardText(const std::string& type, const DataNode& fields) {
    // A message with a picture falls through to the next line and gives nothing, even if it has a
    // messageText as well.
    if (type == "OziraMessage" && !fields.Find("imageId")) return Field(fields, "messageText");
    if (type != "PlayerChoice") return "";
    const std::string custom = Field(fields, "customMsgText");
    // A text Yes with the custom text Of course gives "Yes |###| Of course". Without a custom text
    // it stays "Yes".
    return Field(fields, "text") + (custom.empty() ? "" : " |###| " + custom);
}

/// Every text of a story, by its key in the string table.
std::map<std::string, std::string> AuthoredTexts(const std::string& folder) {
    std::map<std::string, std::string> texts;
    for (const std::string& name : Resources::List(folder, ".yaml")) {
        const DataNode blocks = BlocksOf(folder + name);
        for (const auto& block : blocks.AsMap()) {
            for (const DataNode& command : block.value.AsList()) {
                // A command without fields, such as a bare EndIf, is a plain word in the YAML and
                // has no text to collect.
                if (!command.IsMap()) continue;
                const auto& [type, line, fields] = command.AsMap().front();
                const std::string text = StandardText(type, fields);
                if (text.empty()) continue;
                // Message 7 of flowchart 1-1 gets the key "OziraMessage.1-1.7.", with the dot at
                // the end.
                const std::string key = fmt::format("{}.{}.{}.", type, name, Field(fields, "itemId"));
                // The map refuses a key it already holds. An itemId must therefore be unique
                // within one type of command in one flowchart, but a message and a choice may
                // share a number.
                EXPECT_TRUE(texts.emplace(key, text).second) << name << ":" << line << " reuses an itemId";
            }
        }
    }
    return texts;
}

/// What a translation must keep, line by line: the speaker, the placeholders, and the mark of a custom reply.
std::vector<std::string> Skeleton(const std::string& text) {
    static const std::regex kept{R"(^\w+：|\{\$\w+\}| \|###\| )"};
    std::vector<std::string> skeleton;
    for (const std::string& line : common::StrHelper::SplitToMessages(text)) {
        // Each line gets an entry even if nothing in it is kept, so a translation with more or
        // fewer lines fails too. A line "Ada：Hi {$name}" leaves "Ada：{$name}".
        skeleton.emplace_back();
        for (std::sregex_iterator match{line.begin(), line.end(), kept}, end; match != end; ++match) {
            skeleton.back() += match->str();
        }
    }
    return skeleton;
}

void ExpectCompleteTable(const std::string& folder, const std::string& tablePath) {
    auto untranslated = AuthoredTexts(folder);
    // Without this, a folder in which no text was found would match an empty table and pass.
    ASSERT_FALSE(untranslated.empty());
    const auto table = flowchart::ParseCsv(engine::LoadResource<engine::TextAsset>(tablePath)->text, tablePath);
    // The columns are read by position below, so their order is settled first.
    ASSERT_THAT(table.front(), testing::ElementsAre("Key", "Standard", "en-us"));

    for (const flowchart::CsvRow& row : std::span{table}.subspan(1)) {
        SCOPED_TRACE(row.front());
        ASSERT_EQ(row.size(), 3u);
        // Takes the text out of the map. A second row with the same key then finds nothing, and
        // whatever is left after the loop has no row.
        const auto authored = untranslated.extract(row[0]);
        ASSERT_TRUE(authored) << "no command has this key, or the row is repeated";
        EXPECT_EQ(row[1], authored.mapped());
        EXPECT_NE(row[2], "");
        // The wording is free, but the speakers, placeholders and reply marks must be the same
        // ones, in the same order, on the same lines.
        EXPECT_EQ(Skeleton(row[2]), Skeleton(row[1]));
    }
    EXPECT_THAT(untranslated, testing::IsEmpty()) << "these texts have no row in " << tablePath;
}

class ShippedTexts : public testing::Test {
    support::Sandbox sandbox;
};

TEST_F(ShippedTexts, TheMainStorysTableMatchesItsFlowcharts) {
    ExpectCompleteTable(MainFolder, "Localization/Story");
}

TEST_F(ShippedTexts, TheSecondStorysTableMatchesItsFlowcharts) {
    ExpectCompleteTable(SecondFolder, "Localization/DlcStory");
}

TEST_F(ShippedTexts, HaveTheBlocksThatTheGameNames) {
    const std::pair<std::string, std::string> shortcuts[] = {
        {"2-1", "Checkpoint_30"}, {"4-1", "Checkpoint_60"}, {"4-4", "Ending_1"},   {"1-1-1", "Ending_2"},
        {"1-5-2", "Ending_3"},    {"1-5-2", "Ending_4"},    {"1-1-3", "Ending_5"},
    };
    // Each pair is a flowchart and a block that must be in it. 1-5-2 appears twice because two
    // endings are reached from it.
    for (const auto& [name, block] : shortcuts) EXPECT_TRUE(BlocksOf(MainFolder + name).Find(block)) << block;

    // Where a save resumes when its block or its flowchart is gone.
    for (const std::string& folder : {MainFolder, SecondFolder}) {
        for (const std::string& name : Resources::List(folder, ".yaml")) {
            // Every flowchart must have a block with the flowchart's own name.
            EXPECT_TRUE(BlocksOf(folder + name).Find(name)) << name;
        }
    }
    for (const std::string& name : Resources::List(SecondFolder, ".yaml")) {
        // Every window that has a flowchart needs a first one: for the key Outside, that is
        // Dlc_Outside_1-1. Only its existence counts, as BlocksOf throws when it is missing.
        EXPECT_NO_THROW(
            BlocksOf(fmt::format("{}Dlc_{}_1-1", SecondFolder, common::Funcs::GetDlcFlowChartWindowKey(name))));
    }
}

}  // namespace
