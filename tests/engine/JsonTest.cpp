#include "engine/Json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::FromJson;
using engine::ToJson;

enum class Mood { Calm, Tense };

struct Note {
    std::string text = "blank";

    void Fields(auto& field) { field("text", text); }
};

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
    const std::vector readings{INFINITY, -INFINITY, 0.3f, 1e-30f, 3.4028235e38f, 16777216.f};
    const std::string text{"遥境 \"\\\n\t\0 😀", 17};
    const auto diary =
        FromJson<Diary>(ToJson(Diary{3, Mood::Calm, {true, false}, readings, std::make_shared<Note>(Note{text})}));
    EXPECT_EQ(diary.mood, Mood::Calm);
    EXPECT_EQ(diary.marks, (std::vector{true, false}));
    EXPECT_EQ(diary.readings, readings);
    EXPECT_EQ(diary.note->text, text);

    EXPECT_TRUE(std::isnan(FromJson<Diary>(ToJson(Diary{.readings = {NAN}})).readings.at(0)));
    EXPECT_EQ(FromJson<Note>(ToJson(Note{"a\xFF"})).text, "a\uFFFD");
}

TEST(Json, AnUnknownKeyIsIgnoredAndAMissingOneKeepsItsDefault) {
    const auto diary = FromJson<Diary>(R"({"later": [{}], "mood": 0})");
    EXPECT_EQ(diary.page, -1);
    EXPECT_EQ(diary.mood, Mood::Calm);
}

TEST(Json, AMalformedTextIsAnErrorAndNoCrash) {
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
                                 std::string(1'000'000, '[')};
    for (const std::string& json : cases) EXPECT_THROW(FromJson<Diary>(json), engine::JsonError) << json.substr(0, 40);
}

}  // namespace
