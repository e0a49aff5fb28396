/*
 * Checks an open chat from the outside: window size, scrolling, replies, translated history and
 * music. The tests drive the game with the wheel, keys and clicks, then compare scrollers and
 * labels on screen or the texts in game.Chat. Several close the game between an action and its
 * effect, so the result has to come through the save.
 */
#include "dlc/Cast.h"
#include "support/RecordingSound.h"
#include "ui/Screen.h"

namespace dlc::cast {
namespace {

using support::Game;
using testing::ElementsAre;

TEST(ChatWindow, ItsSizeAndItsTextFollowTheDisplay) {
    struct Case {
        int displayHeight;
        int side;
        float fontSize;
    };
    // 1950 and 1951 are the two sides of a size step. The text does not grow in proportion: the
    // side doubles from 720 to 1440, while the font goes from 15 to 26.67.
    for (const auto& [displayHeight, side, fontSize] :
         {Case{1300, 600, 13.33f}, {1950, 720, 15}, {1951, 1440, 26.67f}}) {
        auto setup = Story();
        setup.displayWidth = 3840;
        setup.displayHeight = displayHeight;
        Game game{setup};
        game.ShowWindow("Ann");
        EXPECT_EQ(ui::Screen::Width(), side);
        EXPECT_EQ(ui::Screen::Height(), side);
        EXPECT_NEAR(Bubble(-1).Find("MessageLabel").FontSize(), fontSize, 0.01);
    }
    // The game needs a name so that it is still open while the two checks below read the screen.
    const Game phone{Story().OnPhone()};
    EXPECT_EQ(ui::Screen::Width(), 432);
    EXPECT_EQ(ui::Screen::Height(), 936);
}

TEST(ChatWindow, OneWheelStepMovesTheViewUnderThePointerOnce) {
    Game game{WithChat(Story(), "Ann", Say(Lines(40)))};
    // So low a window makes both the list and the chat overflow, so each has something to scroll.
    game.Window().Resize(600, 170);
    // Returns how far the view moved: one step of -1 scrolls down and gives +100. The view's
    // scroller must also be visible afterwards.
    const auto scrolled = [&](const ui::ScrollView& view, float steps) {
        const ui::Rect place = view.WorldRect();
        const float before = view.VerticalScroller().Value();
        game.Hands().Wheel(place.Center(), steps);
        game.Frames(2);
        EXPECT_TRUE(view.VerticalScroller().IsShown());
        return view.VerticalScroller().Value() - before;
    };
    const ui::ScrollView list = Screen().CharacterBtnWindow;

    EXPECT_EQ(scrolled(list, -1), 100) << "with no chat shown";
    game.ShowWindow("Ann");
    list.VerticalScroller().SetValue(0);
    EXPECT_EQ(scrolled(list, -1), 100);
    EXPECT_FALSE(Screen().NowMessageWindow.VerticalScroller().IsShown());

    EXPECT_NEAR(scrolled(Screen().NowMessageWindow, 1), -100, 1);
    EXPECT_EQ(list.VerticalScroller().Value(), 100);
    EXPECT_FALSE(list.VerticalScroller().IsShown());

    // The chat stands about 100 above its end and the window gains 230 in height, more than that
    // distance, so the view meets the end again.
    game.Window().Resize(600, 400);
    game.Frames(4);
    EXPECT_TRUE(Screen().NowMessageWindow.IsAtEnd());

    game.Search("LOG-7");
    game.Frames(2);
    EXPECT_EQ(scrolled(Screen().NowMessageWindow, -1), 100);
}

TEST(ChatWindow, ALongHistoryHasBubblesOnlyInView) {
    Game game{WithChat(Story(), "Ann", Say(Lines(2000)))};
    // After this the 2000 lines come from the save and not from live play.
    game.ReopenAfter(1s);
    game.ShowWindow("Ann");
    EXPECT_EQ(game.Chat("Ann").Texts().size(), 2000u);
    EXPECT_TRUE(Screen().NowMessageWindow.IsAtEnd());
    EXPECT_LT(Screen().MessageBar.FindAll("MessageLabel").size(), 20u);
}

support::GameSetup Question() {
    return Story().WithFlowchart("Dlc_Ann_1-1", R"(
blocks:
  Dlc_Ann_1-1:
    - PlayerChoice: {itemId: 1, text: Plain, targetBlock: reply}
    - PlayerChoice: {itemId: 2, text: Custom, customMsgText: In other words, targetBlock: reply}
    - PlayerChoice: {itemId: 3, text: Picture, customImgMsg: Fog, targetBlock: reply}
  reply:
    - OziraMessage: {itemId: 4, autoWaitTime: false, waitSeconds: 60, messageText: I see}
    - WaitTime: {isNeverArrive: true}
)");
}

TEST(Replies, AnOptionIsSentOnceEvenWhenTheGameClosesWhileItIsRead) {
    for (const auto& [option, sent] :
         {std::pair{"Plain", "Plain"}, {"Custom", "In other words"}, {"Picture", "[Fog]"}}) {
        Game game{Question()};
        game.ShowWindow("Ann");
        game.Choose(option);
        // The game closes right after the choice, so the sent text and the 60-second reply both
        // have to come from the replay, each once.
        game.ReopenAfter(1h);
        EXPECT_THAT(game.Chat("Ann").Texts(), ElementsAre(sent, "I see"));
        EXPECT_THAT(game.Chat("Ann").options, testing::IsEmpty());
    }
}

TEST(Replies, LeftShiftCutsTheShownWindowsReadingAndTypingShort) {
    Game game{Question()};
    game.ShowWindow("Ann");
    game.Choose("Plain");
    const int sounds = game.Sound().Count("Message");

    game.ShowWindow("Crew");
    game.Press(ui::Robot::Key::LeftShift);
    game.ShowWindow("Ann");
    game.Press(ui::Robot::Key::LeftShift);
    game.Frames(3);
    EXPECT_THAT(game.Chat("Ann").Texts(), ElementsAre("Plain"));
    // The first press with Ann shown ended the reading, and this one ends the 60 seconds of
    // typing. Three frames are far too short for either to end by itself.
    game.Press(ui::Robot::Key::LeftShift);
    game.Frames(3);
    EXPECT_THAT(game.Chat("Ann").Texts(), ElementsAre("Plain", "I see"));
    EXPECT_EQ(game.Sound().Count("Message"), sounds + 1);
}

TEST(Replies, ABlankTextIsNotSent) {
    Game game{WithChat(Story(), "Ann", "PlayerInput: {stringVariable: name},")};
    game.ShowWindow("Ann");
    // A space and a full-width space: both count as blank, and the input stays open for a real
    // answer.
    game.Type(" \u3000");
    EXPECT_TRUE(game.Chat("Ann").input);
    EXPECT_THAT(game.Chat("Ann").messages, testing::IsEmpty());
}

TEST(Replies, AnInputThatOpensTakesTheKeysUnlessASearchIsBeingTyped) {
    // The click gives the search field the focus in both runs. Only text typed into it keeps the
    // opening input from taking the focus over.
    for (const std::string typed : {"", "LOG"}) {
        Game game{WithChat(Story(), "Ann", "WaitTime: {waitSeconds: 10}, PlayerInput: {stringVariable: name},")};
        game.ShowWindow("Ann");
        game.Click("SearchTextField");
        game.Hands().Type(typed);
        game.Run(10s);
        EXPECT_EQ(game.Find<ui::TextField>("MessageInputField").HasFocus(), typed.empty());
    }
}

TEST(Language, SavedMessagesTakeTheTablesTextWithoutItsSpeaker) {
    auto setup = WithChat(Story(), "Crew", Say("Bob：一\\nAnn：{$year}年"));
    setup.language = common::ELanguage::en;
    Game game{setup};
    game.Quit();
    // The table appears only after the messages were saved, so the new text can only come in on
    // loading. The first line takes it without "Bob：". The second contains a variable and keeps
    // its saved text, in which the value is already filled in.
    support::WriteFile(game.ResourceFolder() / "Localization/DlcStory.csv",
                       "Key,Standard,en-us\nOziraMessage.Dlc_Crew_1-1.1.,,\"Bob：One\nAnn：In {$year}\"\n");
    // 400 days lead into another year, so a variable filled in again on loading would no longer
    // give 2027.
    game.Wait(24h * 400);
    game.Open();
    EXPECT_THAT(game.Chat("Crew").Texts(), ElementsAre("One", "2027年"));
}

TEST(Music, ItIsSilentWithoutTheFocusAndComesBackAfterReopening) {
    Game game{WithChat(Story(), "Ann", "ChangeBGMusic: {musicId: 中继},")};
    // The music command has run before this, so the volumes below belong to music resumed from the
    // save.
    game.ReopenAfter(1s);
    game.SetFocus(false);
    game.Run(500ms);
    EXPECT_EQ(game.Sound().Volume("中继"), 0);
    game.SetFocus(true);
    game.Run(1s);
    EXPECT_FLOAT_EQ(game.Sound().Volume("中继"), 0.5f);
}

}  // namespace
}  // namespace dlc::cast
