/*
 * Turns small records into JSON and back, and feeds the reader damaged texts. A record names its
 * fields once, in Fields, and both ToJson and FromJson go through that list. Unknown keys are
 * passed over but still have to be well-formed, and bytes that are not UTF-8 are reported ahead of
 * other faults.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::FromJson;
using engine::ToJson;

enum class Mood { Calm, Tense };

struct Note {
    std::string text = "blank";

    // The visitor gets the key and a reference to the member, so one list serves for writing and
    // reading.
    void Fields(auto& field) { field("text", text); }
};

// The defaults of page and mood differ from zero, so that a value left alone can be told from one
// that was cleared.
struct Diary {
    int page = -1;
    Mood mood = Mood::Tense;
    std::vector<bool> marks = {};
    std::vector<float> readings = {};
    std::shared_ptr<Note> note = {};

    void Fields(auto& field) {
        field("page", page);
        field("mood", mood);
        field("marks", marks);
        field("readings", readings);
        field("note", note);
    }
};

// The enum is written as its number, and 0.1f in its short form, without the digits that a
// conversion to double would add. A null note is written as a default Note, so it does not come
// back as null.
TEST(Json, WritesFieldsInTheirOrderAndAnAbsentRecordAsADefaultOne) {
    EXPECT_EQ(ToJson(Diary{.readings = {1, 0.1f}}), R"({
    "page": -1,
    "mood": 1,
    "marks": [],
    "readings": [
        1.0,
        0.1
    ],
    "note": {
        "text": "blank"
    }
})");
}

TEST(Json, WhateverIsWrittenReadsBack) {
    // Holds the edges of float: both infinities, the largest finite value, a very small one, and
    // 2^24, beyond which not every whole number can be represented.
    const std::vector readings{INFINITY, -INFINITY, 0.3f, 1e-30f, 3.4028235e38f, 16777216.f};
    // The length is given because the text contains a zero byte, where a plain C string would end.
    // In UTF-8 it has 17 bytes: six for the first two characters, four for the last, and seven
    // between.
    const std::string text{"遥境 \"\\\n\t\0 😀", 17};
    const auto diary =
        FromJson<Diary>(ToJson(Diary{3, Mood::Calm, {true, false}, readings, std::make_shared<Note>(Note{text})}));
    EXPECT_EQ(diary.mood, Mood::Calm);
    EXPECT_EQ(diary.marks, (std::vector{true, false}));
    EXPECT_EQ(diary.readings, readings);
    EXPECT_EQ(diary.note->text, text);

    // NaN is unequal even to itself, so it cannot stand in the list that is compared above.
    EXPECT_TRUE(std::isnan(FromJson<Diary>(ToJson(Diary{.readings = {NAN}})).readings.at(0)));
    // Writing replaces a bad byte with U+FFFD instead of failing, so that the result can be read
    // back.
    EXPECT_EQ(FromJson<Note>(ToJson(Note{"a\xFF"})).text, "a\uFFFD");
}

TEST(Json, AnUnknownKeyIsIgnoredAndAMissingOneKeepsItsDefault) {
    const auto diary = FromJson<Diary>(R"({"later": [{}], "mood": 0})");
    EXPECT_EQ(diary.page, -1);
    EXPECT_EQ(diary.mood, Mood::Calm);

    // Passing over an unknown value must cope with 100,000 levels; a function call for each could
    // use up the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The text x"} holds an escaped quote and a brace, neither of which may end the value that is
    // being passed over.
    const std::string json = R"({"later": {"a": [1, -2.5e+3, true, null, "x\"}"], "b": {}}, "page": 2, "deeper": )" +
                             deep + R"(, "note": null, "marks": [], "page": 3})";
    const auto passedOver = FromJson<Diary>(json);
    EXPECT_EQ(passedOver.page, 3);  // the later of two equal keys
    EXPECT_EQ(passedOver.note, nullptr);
}

TEST(Json, TextsAndNumbersReadAsJsonWritesThem) {
    // The last two escapes are a surrogate pair and have to be joined into one character.
    EXPECT_EQ(FromJson<Note>(R"({"text": "\"\\\/\b\f\n\r\t\u0041\u00e9\u4F60\ud83d\ude00"})").text,
              "\"\\/\b\f\n\r\tAé你😀");
    // Long runs of plain text and of white space, with what ends them far into the run.
    const std::string plain = "遥境遥境遥境遥境遥境遥境 0123456789abcdef";
    const std::string spaces(40, ' ');
    EXPECT_EQ(
        FromJson<Note>("{" + spaces + "\"text\":\n" + spaces + "\"" + plain + "\\n" + plain + "\"" + spaces + "}").text,
        plain + "\n" + plain);
    EXPECT_EQ(FromJson<Diary>(R"({"page": -0})").page, 0);
    EXPECT_EQ(FromJson<Diary>(R"({"page": -2147483648})").page, -2147483648);
    // 1e-50 is too small for a float and becomes 0, while 4000000000 fits here although it is
    // refused for an int.
    EXPECT_EQ(FromJson<Diary>(R"({"readings": [3, -1E+2, 2.5e-1, 1e-50, 4000000000]})").readings,
              (std::vector<float>{3, -100, 0.25f, 0, 4e9f}));
    // JSON has no such words, but the reader takes them, with a sign as well.
    const auto special = FromJson<Diary>(R"({"readings": [NaN, -NaN, Inf, -Infinity]})").readings;
    EXPECT_TRUE(std::isnan(special.at(0)) && std::isnan(special.at(1)));
    EXPECT_EQ(special.at(2), INFINITY);
    EXPECT_EQ(special.at(3), -INFINITY);
}

TEST(Json, AMalformedTextIsAnErrorAndNoCrash) {
    // Faults placed under "later", which Diary does not have, show that passed-over values are
    // checked too. The long strings put the fault far into a run of plain characters.
    const std::string cases[] = {"",
                                 "{",
                                 "[]",
                                 "{} {}",
                                 R"({"page": "3"})",
                                 R"({"page": 1.5})",
                                 R"({"page": 4000000000})",
                                 R"({"marks": [1]})",
                                 R"({"note": []})",
                                 "{\"note\": {\"text\": \"\xC0\xAF\"}}",
                                 std::string(1'000'000, '['),
                                 R"({"later": )" + std::string(1'000'000, '['),
                                 R"({"page": 01})",
                                 R"({"readings": [1.]})",
                                 R"({"readings": [.5]})",
                                 R"({"readings": [1e]})",
                                 R"({"readings": [+1]})",
                                 R"({"readings": [1e999]})",
                                 R"({"readings": [Infinit]})",
                                 R"({"readings": [1,]})",
                                 R"({"readings": [null]})",
                                 R"({"page": 1,})",
                                 R"({"page" 1})",
                                 R"({page: 1})",
                                 R"({"later": [1 2]})",
                                 R"({"later": {"a" 1}})",
                                 R"({"later": {"a": 1,}})",
                                 R"({"later": tru})",
                                 R"({"later": "\x"})",
                                 R"({"later": "\u12"})",
                                 R"({"later": "\ud800"})",
                                 R"({"later": "\udc00"})",
                                 "{\"later\": \"a\tb\"}",
                                 R"({"later": "open)",
                                 R"({"later": "0123456789abcdefghijklmnopqrstuvwxyz)",
                                 "{\"later\": \"0123456789abcdefghijklmnopqrstuvwxyz\x01\"}"};
    // Only the first 40 characters are printed on a failure, since some cases are a million long.
    for (const std::string& json : cases) EXPECT_THROW(FromJson<Diary>(json), engine::JsonError) << json.substr(0, 40);
}

TEST(Json, AFileThatIsNotUtf8IsRefusedAsSuchWhereverTheFaultIs) {
    // Gives the text that was read or, on failure, the error's message, so that both outcomes can
    // be compared as strings.
    const auto message = [](const std::string& json) {
        try {
            return FromJson<Note>(json).text;
        } catch (const engine::JsonError& error) {
            return std::string{error.what()};
        }
    };
    const std::string notText = "The file is not UTF-8 text";
    // Well-formed, the longest and highest of each length among them.
    for (const std::string text : {"\x7F", "\xDF\xBF", "\xED\x9F\xBF", "\xEE\x80\x80", "\xF4\x8F\xBF\xBF"}) {
        EXPECT_EQ(message("{\"text\": \"" + text + "\"}"), text);
    }
    // Some of these lie just past the accepted limits: \xED\x9F\xBF above is U+D7FF, while
    // \xED\xA0\x80 would be U+D800, a surrogate, which UTF-8 excludes. The last two are characters
    // cut short.
    const std::string malformed[] = {"\x80",
                                     "\xBF",
                                     "\xC1\xBF",
                                     "\xE0\x9F\xBF",
                                     "\xED\xA0\x80",
                                     "\xED\xBF\xBF",
                                     "\xF0\x8F\xBF\xBF",
                                     "\xF4\x90\x80\x80",
                                     "\xF5\x80\x80\x80",
                                     "\xFF",
                                     "\xE4\xBD",
                                     "\xF0\x9F\x98"};
    // The same bytes are tried in a value, in a key, at the cut-off end, before and after the
    // record, and next to a number. The message must be the same in each place.
    for (const std::string& bytes : malformed) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(message("{\"text\": \"a" + bytes + "b\"}"), notText);
        EXPECT_EQ(message("{\"te" + bytes + "xt\": \"\"}"), notText);
        EXPECT_EQ(message("{\"text\": \"a" + bytes), notText);  // cut off there
        EXPECT_EQ(message(bytes + "{}"), notText);
        EXPECT_EQ(message("{\"text\": 1" + bytes + "}"), notText);
        EXPECT_EQ(message("{} " + bytes), notText);
        // The syntax fault comes first in the text, yet the encoding is what must be reported.
        EXPECT_EQ(message("{\"text\" \"a\"} " + bytes), notText);  // after a fault of another kind
        EXPECT_EQ(message("{\"text\": \"a\\q" + bytes + "\"}"), notText);
    }
    // A raw zero byte gets the same message as malformed bytes; the explicit length carries the
    // string past it.
    EXPECT_EQ(message(std::string{"{\"text\": \"a\0b\"}", 14}), notText);
    // The counterpart: the character is well-formed, so the missing colon is reported. Comparing
    // 15 characters leaves the position in the message open.
    EXPECT_EQ(message("{\"text\" \"\xE4\xBD\xA0\"}").substr(0, 15), "Not JSON at byt");
}

}  // namespace
