/*
 * Checks the helpers that take story text apart: splitting messages and speakers, masking listed
 * words, reading flowchart names, fixed hashes and finding the text of a saved message in another
 * language. Most are plain functions compared with expected values. Those that need a resource are
 * tried without it first, to see the error and the fallback, and again once it has been added. The
 * last test loads a string table and asks a Relocalizer for single messages from it.
 */
#include <gmock/gmock.h>

#include "common/Funcs.h"
#include "common/HashCodeExtensions.h"
#include "common/Relocalize.h"
#include "common/StrHelper.h"
#include "flowchart/Localization.h"
#include "support/LogWatch.h"
#include "support/Sandbox.h"

namespace common {
namespace {

using testing::ElementsAre;

/// A sandbox that does not fall back on the shipped resources.
struct BareSandbox : support::Sandbox {
    BareSandbox() { engine::Service<engine::Folders>().resources = {resources.Path()}; }
};

TEST(StrHelper, KeepsEmptyLinesAsMessages) {
    // Three line breaks make four messages, the last one empty. An empty text is likewise one
    // empty message and not none.
    EXPECT_THAT(StrHelper::SplitToMessages("a\n\nb\n"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(StrHelper::SplitToMessages(""), ElementsAre(""));
}

TEST(StrHelper, FindsTheSpeakerOfALine) {
    BareSandbox sandbox;
    EXPECT_EQ(StrHelper::SplitTextWithCharacter("hi", "Ada"), TextWithCharacter{});
    EXPECT_TRUE(support::TookError("DlcGameMgrData资源丢失"));

    // The file appears after a failed lookup and must be found now, so the failure may not be
    // remembered.
    sandbox.AddResource("DlcGameMgrData.yaml", "groupWindowKeyList: [Crew]");
    struct Case {
        const char *line, *window, *speaker, *text;
    };
    // The full-width colon separates speaker and text; the plain one in 9:30 does not. What
    // follows a second full-width colon is dropped. Without a speaker the line belongs to Ozira in
    // a listed group window, and otherwise to the window's own key.
    for (const auto [line, window, speaker, text] : {Case{"Ben：hi", "Crew", "Ben", "hi"},
                                                     {"Ben：hi：there", "Ada", "Ben", "hi"},
                                                     {"at 9:30", "Crew", "Ozira", "at 9:30"},
                                                     {"hi", "Ada", "Ada", "hi"}}) {
        EXPECT_EQ(StrHelper::SplitTextWithCharacter(line, window), (TextWithCharacter{speaker, text})) << line;
    }
}

TEST(StrHelper, MasksListedWordsInOrderByUtf16Length) {
    BareSandbox sandbox;
    std::string output;
    EXPECT_FALSE(StrHelper::CheckStrSensitive("abc", output));
    EXPECT_EQ(output, "abc");
    EXPECT_TRUE(support::TookError("word list"));

    // Words are masked in file order: "ab" turns "abc ab" into "**c **", after which "abc" no
    // longer matches. The blank line is passed over. The last word keeps its carriage return, so
    // the plain "untrimmed" does not match it.
    sandbox.AddResource("TextAsset/sensitive_words_lines.txt", "ab\nabc\n\n坏词\n😈\nuntrimmed\r\n");
    // One star stands for each UTF-16 unit: two for 坏词 and two for the emoji, a surrogate pair,
    // make four.
    for (const auto& [input, masked] :
         {std::pair{"abc ab", "**c **"}, {"一个坏词😈", "一个****"}, {"untrimmed", "untrimmed"}}) {
        // The result tells whether the text was changed.
        EXPECT_EQ(StrHelper::CheckStrSensitive(input, output), std::string_view{input} != masked);
        EXPECT_EQ(output, masked);
    }
}

TEST(Funcs, ReadsFlowchartNames) {
    // One suffix is removed per call, and just from the end of the name.
    EXPECT_EQ(Funcs::ResetFlowchartName("1-1(Clone)(Clone)"), "1-1(Clone)");
    EXPECT_EQ(Funcs::ResetFlowchartName("(Clone)1-1"), "(Clone)1-1");
    EXPECT_EQ(Funcs::GetDlcFlowChartWindowKey("Dlc_Ada_1_1"), "Ada");
    // An empty key between two underscores is accepted; a name with too few parts or another
    // prefix throws.
    EXPECT_EQ(Funcs::GetDlcFlowChartWindowKey("Dlc__1"), "");
    for (const char* name : {"", "Dlc", "Dlc_Ada", "Main_Ada_1"}) {
        EXPECT_THROW(Funcs::GetDlcFlowChartWindowKey(name), std::invalid_argument) << name;
    }
}

TEST(FixedHash, NeverChanges) {
    using namespace HashCodeExtensions;
    EXPECT_EQ(GetUlongFixedHashCode(""), 5381u);
    // The units are taken from last to first, starting at 5381, each time multiplying by 33 and
    // adding: 5381 * 33 + 99 = 177672, then * 33 + 98 = 5863274, then * 33 + 97 = 193488139. Going
    // from first to last would give another number.
    EXPECT_EQ(GetUlongFixedHashCode("abc"), 193488139u);
    // The emoji counts as its two UTF-16 units, the low surrogate first, since the text is read
    // backwards.
    EXPECT_EQ(GetUlongFixedHashCode("😈"), (5381u * 33 + 0xDE08) * 33 + 0xD83D);
    EXPECT_EQ(GetUlongFixedHashCode(std::vector<std::uint8_t>{0xFF}), 5381u * 33 + 255);
    EXPECT_EQ(GetFixedHashCode("abc", -1), 5381u);
    EXPECT_EQ(GetFixedHashCode("abc"), 193488139);

    struct Letters {
        char a = 'a', b = 'b', c = 'c';
    };
    // A plain struct is hashed by its bytes, so these three letters give the same hash as the
    // string "abc".
    EXPECT_EQ(GetFixedHashCode(Letters{}), 193488139);
    EXPECT_EQ(GetFixedHashCode(std::int8_t{-2}), -2);
    EXPECT_EQ(GetFixedHashCode(1.f), 0x3F800000);
    // The two 32-bit halves are combined by exclusive or: 5 ^ 3 = 6.
    EXPECT_EQ(GetFixedHashCode(std::int64_t{0x5'0000'0003}), 6);
}

TEST(Relocalize, GivesWhatWasPostedOrKeepsTheSavedText) {
    support::Sandbox sandbox;
    // Quoted fields may run over several lines. In a message entry each line is a message of its
    // own, counted from 0, while a choice is one message whatever its lines. After |###| comes the
    // text that is posted in place of the option's own.
    sandbox.AddResource("Texts.csv", R"(Key,Standard
OziraMessage.a.1.,"first
Hello, {$name}.
It is {$hour}, {$name}.
Ben：Look：there"
PlayerChoice.a.2.,Go |###| Off you go，{$name}：now
PlayerChoice.a.3.,"Stay
here"
PlayerChoice.a.4.,{$tries} left |###| Fine
)");
    auto& localization = sandbox.app.AddObject("Texts").Add<flowchart::Localization>("Texts");
    localization.Initialize("Standard");

    struct Case {
        const char* stringId;
        int index;
        Speakers speakers;
        // No value means that the posted text cannot be told from the table, so the saved one is
        // to be kept.
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"OziraMessage.a(Clone).1.", 0, Speakers::None, "first"},
        {"OziraMessage.a.1.", 1, Speakers::None, "Hello, {$A}：."},
        {"OziraMessage.a.1.", 1, Speakers::Prefixed, "Hello, {$A}：."},
        {"OziraMessage.a.1.", 2, Speakers::None, std::nullopt},
        {"OziraMessage.a.1.", 3, Speakers::None, "Ben：Look：there"},
        {"OziraMessage.a.1.", 3, Speakers::Prefixed, "Look"},
        {"OziraMessage.a.1.", 4, Speakers::None, std::nullopt},
        {"OziraMessage.a.1.", -1, Speakers::None, std::nullopt},
        {"OziraMessage.gone.1.", 0, Speakers::None, std::nullopt},
        {"PlayerChoice.a.2.", 0, Speakers::Prefixed, "Off you go，{$A}：：now"},
        {"PlayerChoice.a.3.", 0, Speakers::None, "Stay\nhere"},
        {"PlayerChoice.a.4.", 0, Speakers::None, "Fine"},
    };
    for (const auto& [stringId, index, speakers, text] : cases) {
        const Relocalizer relocalizer{localization, "{$A}：", speakers};
        EXPECT_EQ(relocalizer.TextFor(stringId, index), text) << stringId << index;
    }
}

}  // namespace
}  // namespace common
