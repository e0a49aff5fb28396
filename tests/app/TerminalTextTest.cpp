/*
 * Checks that story markup turns into lines of text for a terminal, once plain and once with
 * colour codes.
 */
#include "app/TerminalText.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using Lines = std::vector<std::string>;

TEST(TerminalText, MarkupBecomesColorOrIsDropped) {
    struct Case {
        std::string markup;
        Lines plain;
        Lines colored;
    };
    // A colour is closed at a line break and opened again on the next line, so c is still red
    // after the nested b. White gets no code at all. Tags that are unknown or have no partner, and
    // lone angle brackets, stay as text.
    const Case cases[] = {
        {"a <b>AND</b> b", {"a AND b"}, {"a \x1b[1mAND\x1b[0m b"}},
        {"<color=white>on any ground</color>", {"on any ground"}, {"on any ground"}},
        {"<color=red>a<color=#00FF80>b</color>\nc</color>d",
         {"ab", "cd"},
         {"\x1b[38;2;255;0;0ma\x1b[0m\x1b[38;2;0;255;128mb\x1b[0m", "\x1b[38;2;255;0;0mc\x1b[0md"}},
        {"n < 3 <b>OR</b> n > 5", {"n < 3 OR n > 5"}, {"n < 3 \x1b[1mOR\x1b[0m n > 5"}},
        {"<sigh></color> <3", {"<sigh></color> <3"}, {"<sigh></color> <3"}},
    };
    for (const auto& [markup, plain, colored] : cases) {
        SCOPED_TRACE(markup);
        EXPECT_EQ(RenderMarkup(markup, TextStyle::Plain), plain);
        EXPECT_EQ(RenderMarkup(markup, TextStyle::Colored), colored);
    }
}

}  // namespace
}  // namespace app
