/*
 * Checks how resources are read from files, how mistakes in them are reported, which paths are
 * refused, and how the UTF-8 helpers treat broken bytes. The loading tests write small files into
 * a Sandbox and ask LoadResource for them by a path without its extension. Sample plays the data
 * asset: its Fields function ties the names in a file to members. The parser and text tests need
 * no files and work on strings directly.
 */
#include "engine/Resources.h"

#include <gmock/gmock.h>

#include "engine/Color.h"
#include "engine/Text.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;

// The gap in the values matters: a reader that took a name's position for its value would give 1
// for OnClick, where 5 is expected.
enum class Rule { Null, OnClick = 5 };

struct Sample {
    // The first test's file leaves count out and still expects 7, so a field that is not given
    // must keep its initializer.
    int count = 7;
    std::vector<Rule> rules;
    Color color;
    std::shared_ptr<const TextAsset> words;

    // The names passed here are the ones a file may use, which is why "cuont" is refused further
    // down.
    void Fields(auto& field) {
        field("count", count);
        field("rules", rules);
        field("color", color);
        field("words", words);
    }
};

TEST(Resources, ADataAssetIsReadOnceByItsFields) {
    support::Sandbox box;
    // The three leading bytes are a UTF-8 byte order mark. It must not reach the asset, whose text
    // is expected to be plain "hello".
    box.AddResource("Words.txt", "\xEF\xBB\xBFhello");
    // NULL must be read here as the name of a Rule and not as YAML's null. The colour is quoted
    // because a # after a space starts a YAML comment.
    box.AddResource("Data/One.yaml", "rules: [OnClick, NULL]\ncolor: '#ff000000'\nwords: Words");

    const auto sample = LoadResource<Sample>("Data/One");
    EXPECT_EQ(sample->count, 7);
    EXPECT_THAT(sample->rules, testing::ElementsAre(Rule::OnClick, Rule::Null));
    EXPECT_EQ(sample->color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(sample->words->text, "hello");
    // Both sides are pointers, so equality means that the second load gave back the same object.
    EXPECT_EQ(LoadResource<Sample>("Data/One"), sample);
    // The path exists, but as data for a Sample; asking for it as a text gives null.
    EXPECT_EQ(LoadResource<TextAsset>("Data/One"), nullptr);
}

TEST(Resources, ATextNeedsNoQuotesForEverydayPunctuation) {
    // The text stands unquoted inside a flow mapping, so it must end at the comma before "next"
    // although it holds marks that YAML can take as syntax, such as a leading "? ".
    for (const std::string text : {"Who is it?", "? Really?! It's 10:30 - or so.", "在吗？"}) {
        EXPECT_EQ(DataNode::Parse("{text: " + text + ", next: 1}", "Chat").Find("text")->AsString(), text);
    }
}

TEST(Resources, AMistakeIsRefusedWithItsPathAndLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"cuont: 1", "unknown field \"cuont\""},
        {"count: many", "expected a whole number, found \"many\""},
        {"count:", "expected a whole number, found nothing"},
        {"rules: [Never]", "\"Never\" is not one of NULL, OnClick"},
        {"words: Missing", "there is no resource \"Missing\""},
        {"color: again", "\"color\" is given twice"},
        {"rules: &a [*a]", "aliases"},
        {"rules: ]", ""},
        {"words: \xFF", "this is not UTF-8 text"},
        {"rules: " + std::string(1000, '['), ""},
    };
    for (const auto& [line, problem] : cases) {
        support::Sandbox box;
        box.AddResource("Bad.yaml", "color: '#000000'\n" + line);
        EXPECT_THAT([] { LoadResource<Sample>("Bad"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fmt::format("Bad.yaml:2: {}", problem))));
    }
}

TEST(Resources, APathThatWouldLeaveTheFolderFindsNothing) {
    support::Sandbox box;
    box.AddResource("Texts/Inside.txt", "");
    // The file does exist, so a null below can't be put down to a missing Secret.txt.
    support::WriteFile(box.data / "Secret.txt", "");

    // With a data folder called "data", the relative paths become ../data/Secret and
    // Texts/../../data/Secret.
    const std::string besideResources = box.data.Path().filename() / "Secret";
    for (const std::string& path :
         {(box.data / "Secret").string(), "../" + besideResources, "Texts/../../" + besideResources}) {
        EXPECT_EQ(LoadResource<TextAsset>(path), nullptr) << path;
    }
    // An ordinary path still works, which shows that the nulls above are not a lookup that fails
    // for everything.
    EXPECT_NE(LoadResource<TextAsset>("Texts/Inside"), nullptr);
    // Here leaving the folder is an exception, unlike the null from LoadResource.
    EXPECT_THROW(files::InDataFolder("../PlayerData.json"), std::invalid_argument);
}

TEST(Text, LengthsCountUtf16Units) {
    // The first three characters take one unit each; the emoji lies beyond U+FFFF and takes a
    // surrogate pair, so 1 + 1 + 1 + 2 = 5.
    EXPECT_EQ(Utf16Length("aé遥😀"), 5);
    EXPECT_EQ(ToUtf8(ToUtf16("aé遥😀")), "aé遥😀");
    // In order: a continuation byte without a lead, a sequence cut short, an overlong "/", the
    // surrogate U+D800, and U+110000, which is past the last code point.
    for (const char* bytes : {"\x80", "\xE9\x81", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bytes));
    }
}

TEST(Text, TheQuickCheckAgreesWithTheDecoderOnEveryKindOfSequence) {
    // The decoder turns what is not well-formed into U+FFFD, so only well-formed text comes back unchanged.
    const auto wellFormed = [](std::string_view bytes) { return ToUtf8(ToUtf16(bytes)) == bytes; };
    // Nothing, an ASCII byte, the lowest and the highest continuation byte, and a byte that can
    // neither continue a sequence nor start one.
    const std::string tails[] = {"", "A", "\x80", "\xBF", "\xC0"};
    int disagreements = 0;
    // Between runs of ASCII too, which are read a block at a time: short of a block, and long enough for four blocks
    // and one more in which the sequence stands.
    struct Around {
        std::string before;
        std::string after;
    };
    for (const auto& [ascii, after] :
         {Around{"", ""}, {"123456789", ""}, {std::string(69, 'a'), std::string(20, 'z')}}) {
        for (int lead = 0; lead < 256; ++lead) {
            for (int second = 0; second < 256; ++second) {
                for (const std::string& third : tails) {
                    for (const std::string& fourth : tails) {
                        // With the third part empty, the text would equal one that has this tail
                        // in third place. Skipping it leaves 21 of the 25 pairs.
                        if (third.empty() && !fourth.empty()) continue;
                        const std::string text =
                            ascii + static_cast<char>(lead) + static_cast<char>(second) + third + fourth + "z" + after;
                        // The longest well-formed start: itself well-formed, and no character starts where it ends.
                        const std::size_t prefix = ValidUtf8Prefix(text);
                        bool agrees = wellFormed(text.substr(0, prefix)) && IsValidUtf8(text) == wellFormed(text);
                        // A character takes at most four bytes, so if none of these pieces is
                        // well-formed, no character starts at prefix. The size check keeps substr
                        // from returning the same shortened piece again.
                        for (std::size_t length = 1; length <= 4 && prefix + length <= text.size(); ++length) {
                            agrees = agrees && !wellFormed(text.substr(prefix, length));
                        }
                        if (prefix == text.size()) agrees = agrees && wellFormed(text);
                        // The first five disagreements are printed and later ones just counted, as
                        // one mistake could show up in thousands of texts.
                        if (!agrees && ++disagreements <= 5) ADD_FAILURE() << testing::PrintToString(text);
                    }
                }
            }
        }
    }
    EXPECT_EQ(disagreements, 0);
}

}  // namespace
