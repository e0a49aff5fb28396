#include "engine/DataNode.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using engine::DataError;
using engine::DataNode;

/// The tree in one line, each value with its line: `{a@1: "x"@1}`.
std::string Render(const DataNode& node) {
    std::string text;
    if (node.IsNull()) text = "~";
    if (node.IsScalar()) text = '"' + node.AsString() + '"';
    if (node.IsList()) {
        for (const DataNode& item : node.AsList()) text += (text.empty() ? "" : ", ") + Render(item);
        text = '[' + text + ']';
    }
    if (node.IsMap()) {
        for (const auto& entry : node.AsMap()) {
            text += fmt::format("{}{}@{}: {}", text.empty() ? "" : ", ", entry.key, entry.line, Render(entry.value));
        }
        text = '{' + text + '}';
    }
    return fmt::format("{}@{}", text, node.Line());
}

/// The tree, or the error's place and text after "!": `!2: "a" is given twice`.
std::string Outcome(std::string_view yaml) {
    try {
        return Render(DataNode::Parse(yaml, "F"));
    } catch (const DataError& error) {
        return std::string{"!"} + (std::string_view{error.what()}.starts_with("F:") ? error.what() + 2 : error.what());
    }
}

/// A mistake whose text ends in ": " is matched by its place alone: its wording is the parser's.
void ExpectOutcome(std::string_view yaml, std::string_view outcome) {
    const std::string found = Outcome(yaml);
    if (outcome.starts_with('!') && outcome.ends_with(": ")) {
        EXPECT_THAT(found, testing::StartsWith(std::string{outcome})) << yaml;
    } else {
        EXPECT_EQ(found, outcome) << yaml;
    }
}

// What the authors may write, and how it is read: YAML's newer and older rules differ on several of these, and
// the stories rely on the answers below.
TEST(DataNodes, ReadWhatAuthorsWrite) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        // Words are texts: the reader, not the file, says what is a number or a truth value.
        {"a: yes\nb: no\nc: on\nd: 0x1F\ne: 1_000\nf: .inf\ng: 012",
         R"({a@1: "yes"@1, b@2: "no"@2, c@3: "on"@3, d@4: "0x1F"@4, e@5: "1_000"@5, f@6: ".inf"@6, g@7: "012"@7}@1)"},
        {"[~, null, Null, NULL, nULL, '~', \"\", '']", R"([~@1, ~@1, ~@1, ~@1, "nULL"@1, "~"@1, ""@1, ""@1]@1)"},
        {"a:\nb: \nc: ~", "{a@1: ~@1, b@2: ~@2, c@3: ~@3}@1"},
        {"a:\n  b\nc:\n  [d]\ne:\n  f: g", R"({a@1: "b"@2, c@3: ["d"@4]@4, e@5: {f@6: "g"@6}@6}@1)"},
        {"", "~@1"},
        {"# only a comment\n", "~@1"},
        {"---\na: 1\n...\n", R"({a@2: "1"@2}@2)"},
        // Tags and anchors are passed over; a tag keeps an empty value a text.
        {"a: !!str 1\nb: !!int x\nc: !custom y\nd: &mark z\ne: !!str\nf: !!null",
         R"({a@1: "1"@1, b@2: "x"@2, c@3: "y"@3, d@4: "z"@4, e@5: ""@5, f@6: ""@6}@1)"},
        // Punctuation that a chat line has.
        {"{text: Who is it?, next: ?}", R"({text@1: "Who is it?"@1, next@1: "?"@1}@1)"},
        {"- ? Really?\n- a?b: c?", R"(["? Really?"@1, {a?b@2: "c?"@2}@2]@1)"},
        {"{url: http://x.org/a, time: 10:30, list: a:b}",
         R"({url@1: "http://x.org/a"@1, time@1: "10:30"@1, list@1: "a:b"@1}@1)"},
        {"a: x#1 # comment\nb: \"#2\"", R"({a@1: "x#1"@1, b@2: "#2"@2}@1)"},
        {"a: 'it''s'\nb: \"tab\\tand\\u00e9\\x41\"\nc: \"two \\\n  lines\"",
         "{a@1: \"it's\"@1, b@2: \"tab\tandéA\"@2, c@3: \"two lines\"@3}@1"},
        {"a: one\n  two\n\n  three", "{a@1: \"one two\nthree\"@1}@1"},
        {"a: |-\n  one\n   two\nb: |\n  three\n\nc: >\n  four\n  five\n\nd: |+\n  six\n\ne: |2\n   seven\n",
         "{a@1: \"one\n two\"@1, b@4: \"three\n\"@4, c@7: \"four five\n\"@7, d@11: \"six\n\n\"@11, e@14: \" "
         "seven\n\"@14}@1"},
        {"a: 1\r\nb: |\r\n  x\r\n  y\r\n", "{a@1: \"1\"@1, b@2: \"x\ny\n\"@2}@1"},
        {"blocks:\n  a:\n  - Say\n  -   {x: 1}\n  - [b: 2]\n",
         R"({blocks@1: {a@2: ["Say"@3, {x@4: "1"@4}@4, [{b@5: "2"@5}@5]@5]@3}@2}@1)"},
        {"{a, b: }", "{a@1: ~@1, b@1: ~@1}@1"},
        {"a: \"\\t\" \t# a tab before a comment", "{a@1: \"\t\"@1}@1"},
        {"a: 在吗？\nb: 「好」，走吧：现在", R"({a@1: "在吗？"@1, b@2: "「好」，走吧：现在"@2}@1)"},
        // Mistakes, with their lines.
        {"a: 1\nb: 2\na: 3", R"(!3: "a" is given twice)"},
        {"a: &x 1\nb: *x", "!2: aliases (*name) are not supported; a text that starts with * needs quotes"},
        {"base: &b {x: 1}\nmore:\n  <<: *b",
         "!3: aliases (*name) are not supported; a text that starts with * needs quotes"},
        {"a: 1\n---\nb: 2", "!2: a file holds only one document"},
        {"[a]: 1", "!1: expected a name before the colon"},
        {"a: \"\\uD800\"", "!1: "},
        {"a: 1\nb: \xFF", "!2: this is not UTF-8 text"},
        {"a: [1, 2\nb: 3", "!2: "},
        {"a: 1\n b: 2", "!2: "},
        {"a: b: c", "!1: "},
        {"- a\nb: 1", "!2: "},
        {"a:\n\t- b", "!2: "},
        {"a: 'open\nb: 1", "!2: "},
        {"a: \"\\q\"", "!1: "},
        {"a: @x", "!1: "},
        {"a: `x", "!1: "},
        {"a: %x", "!1: "},
    };
    for (const auto& [yaml, outcome] : cases) ExpectOutcome(yaml, outcome);
}

// As YAML has it: a tab is no indent, a control character no text, and an empty item stands where its dash is.
TEST(DataNodes, RefuseTabIndentsAndControlCharactersAndPlaceAnEmptyItemOnItsDash) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a:\n\tb", "!2: "},
        {"a: 1\nb: x\x01y", "!2: the control character U+0001 cannot stand in a YAML file"},
        {"- a\n-\n- c", R"(["a"@1, ~@2, "c"@3]@1)"},
        {"blocks:\n  a:\n  - Say\n  -\n", R"({blocks@1: {a@2: ["Say"@3, ~@4]@3}@2}@1)"},
    };
    for (const auto& [yaml, outcome] : cases) ExpectOutcome(yaml, outcome);
}

}  // namespace
