/*
 * Checks that a long chat list stays at its newest row, leaves a reader who scrolled up in place,
 * and redresses its bubbles on request. The fixture posts rows whose text begins with their index,
 * so picking an element on screen tells which row lies there.
 */
#include "ui/MessageList.h"

#include "ui/WindowFixture.h"

namespace ui {
namespace {

class Chat : public WindowFixture {
protected:
    void SetUp() override {
        Show(R"(MessageList { objectName: "Chat"; anchors.fill: parent; spacing: 4 })");
        list = Find<MessageList>("Chat");
        bubble = Layout("Bubble", "Box { height: text.height; Label { id: text; maxWidth: parent.width } }");
    }

    /// Rows of very different heights, each starting with its number.
    void Post(int count) {
        for (int posted = 0; posted < count; ++posted) {
            MessageRow row;
            row.bubble = bubble;
            // Count is the index the new row will get, so numbering continues across calls. Row 8
            // gets 8 * 37 % 300 = 296 dots, row 9 only 33.
            row.text = std::to_string(list.Count()) + std::string(static_cast<size_t>(list.Count() * 37 % 300), '.');
            // Reads opacity whenever a bubble is dressed, so a later change can also reach rows
            // posted earlier.
            row.dress = [this](const MessageRow&, Element made, engine::Scope&) { made.SetOpacity(opacity); };
            list.Append(std::move(row));
        }
    }

    // stoi stops at the first character that is not a digit, which drops the filler after the
    // number.
    int RowAt(float y) { return std::stoi(hands.Pick({1, y}).As<Label>().Text()); }

    void ExpectNewestAtTheBottom() {
        const float bottom = list.ResolvedHeight();
        const Rect newest = hands.Pick({1, bottom - 1}).WorldRect();
        EXPECT_EQ(newest.y + newest.height, bottom);
        EXPECT_EQ(RowAt(bottom - 1), list.Count() - 1);
        EXPECT_TRUE(list.IsAtEnd());
    }

    MessageList list;
    Template bubble;
    float opacity = 1;
};

TEST_F(Chat, StaysExactlyAtTheNewestRowWithFewElements) {
    // The counts add up to 10,034 rows, yet fewer than 40 labels may exist at a time.
    for (const int count : {1, 2, 10'000, 1, 30}) {
        SCOPED_TRACE(count);
        Post(count);
        ExpectNewestAtTheBottom();
        EXPECT_LT(list.FindAll<Label>().size(), 40u);
    }
    for (const int side : {250, 700}) {
        window.Resize(side, side);
        ExpectNewestAtTheBottom();
    }
    list.RemoveNewest(3);
    ExpectNewestAtTheBottom();
}

TEST_F(Chat, AReaderWhoScrolledUpIsLeftThereUntilTheGameScrolls) {
    Post(10'000);
    hands.Wheel({50, 50}, 5);
    const Element read = hands.Pick({1, 200});
    const Rect place = read.WorldRect();
    Post(2);
    EXPECT_EQ(read.WorldRect(), place);
    EXPECT_FALSE(list.IsAtEnd());

    list.VerticalScroller().SetValue(0);
    EXPECT_EQ(RowAt(0), 0);
    list.ScrollToEnd();
    ExpectNewestAtTheBottom();

    hands.Wheel({50, 50}, 2);
    // One notch further down than up brings the list back to its end, so it follows the next row
    // again.
    hands.Wheel({50, 50}, -3);
    Post(1);
    ExpectNewestAtTheBottom();
}

TEST_F(Chat, TheWheelNeverThrowsAReaderBackWhateverTheRowsHeights) {
    Post(60);
    MessageRow tall;
    tall.bubble = bubble;
    // Starts with its index, 60, as RowAt expects, and its 80 line breaks make it 81 lines high.
    tall.text = "60" + std::string(80, '\n') + ".";
    list.Append(std::move(tall));

    for (int step = 0; step < 100; ++step) {
        hands.Wheel({50, 50}, 1);
        ASSERT_FALSE(list.IsAtEnd()) << "step " << step;
    }
    EXPECT_EQ(RowAt(0), 0);
}

TEST_F(Chat, ANewLookReachesBubblesInViewAndThoseThatComeLater) {
    Post(500);
    EXPECT_EQ(list.Reveal(499).Opacity(), 1);
    opacity = 0.5f;
    list.Refresh();
    EXPECT_EQ(list.Reveal(499).Opacity(), 0.5f);
    // Row 3 was far out of view during the refresh, so this covers a bubble shown only afterwards.
    EXPECT_EQ(list.Reveal(3).Opacity(), 0.5f);
    EXPECT_TRUE(hands.CanReach(list.Reveal(3)));
}

}  // namespace
}  // namespace ui
