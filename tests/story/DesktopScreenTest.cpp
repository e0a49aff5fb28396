/*
 * Plays the desktop chat screen with simulated hands and checks what is shown, where it lies and
 * what can be reached. Most tests start from Talk, a chat that comes to rest at one option, and
 * look elements up by name or through MainUI::instance. Settings are changed through Choose, which
 * waits for the scene to reload; elements found before that belong to the old screen and must be
 * looked up again. Time passes only as the tests run it, so a check holds for the moment reached
 * by then.
 */
#include <gmock/gmock.h>

#include "story/screen/MainUI.h"
#include "story/screen/PCUIController.h"
#include "support/Game.h"
#include "support/LogWatch.h"
#include "support/RecordingSound.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace story {
namespace {

using support::Game;
using testing::ElementsAre;

// Has a text, a picture and one option. The hour's wait keeps the chat still once the option is
// taken.
support::GameSetup Talk() {
    return support::Story(R"(
blocks:
  1-1:
    - OziraMessage: {itemId: 1, messageText: Look}
    - OziraMessage: {itemId: 2, imageId: Ice}
    - PlayerChoice: {itemId: 3, text: Nice, targetBlock: rest}
  rest:
    - WaitTime: {waitHours: 1}
)");
}

void WaitForTheOption(Game& game) {
    // A failed assertion ends this helper but not the test that called it.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Chat().options.empty(); }));
}

/// Chooses a setting that reloads the scene.
void Choose(Game& game, std::string_view toggle) {
    // The old panel's handle turns false once its screen is gone. Waiting for IsLoaded alone could
    // be satisfied by the old scene, before the reload has begun.
    const ui::Element before = game.Find("SettingPanel");
    game.Click("SettingsBtn");
    game.Click(toggle);
    ASSERT_TRUE(game.RunUntil([&] { return !before && game.IsLoaded(); }));
}

bool IsInside(ui::Rect inner, ui::Rect outer) {
    // Lets edges differ by one unit, as layout may round them.
    constexpr float Slack = 1;
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
           inner.x + inner.width <= outer.x + outer.width + Slack &&
           inner.y + inner.height <= outer.y + outer.height + Slack;
}

TEST(DesktopScreen, TheDisplaysHeightChoosesTheWindowAndTheTextSize) {
    struct Case {
        int displayHeight;
        int side;
        float messageFont;
        float heartRateFont;
    };
    // The heights lie on both sides of each threshold. Fonts scale with the window's side: 45 *
    // 1080 / 1920 = 25.3125, and 250 * 1080 / 1920 = 140.625, where the heart rate drops the
    // fraction.
    for (const Case& each : {Case{1951, 1920, 45, 250},
                             {1950, 1080, 25.3125f, 140},
                             {1301, 1080, 25.3125f, 140},
                             {1300, 960, 22.5f, 125}}) {
        SCOPED_TRACE(each.displayHeight);
        support::GameSetup setup = Talk();
        setup.displayHeight = each.displayHeight;
        Game game{setup};
        EXPECT_EQ(ui::Screen::Width(), each.side);
        EXPECT_EQ(ui::Screen::Height(), each.side);
        EXPECT_FLOAT_EQ(MainUI::instance->MsgFontSize, each.messageFont);
        EXPECT_FLOAT_EQ(game.Find("HRNum").FontSize(), each.heartRateFont);
    }
}

TEST(DesktopScreen, ThemeAndFontSizeReloadTheSameChatAndAreKept) {
    support::GameSetup setup = Talk();
    setup.displayHeight = 1440;
    Game game{setup};
    WaitForTheOption(game);
    Choose(game, "LightToggle");
    Choose(game, "LargeFontToggle");
    // Everything below is read after a fresh start, so it shows that both settings were stored and
    // not merely applied.
    game.KillAndReopenAfter(1s);

    EXPECT_THAT(game.Chat().Texts(), ElementsAre("Look", "[Ice]"));
    EXPECT_THAT(game.Chat().options, ElementsAre("Nice"));
    EXPECT_GT(ui::Screen::BackgroundColor().r, 0.9f);
    EXPECT_GT(game.Find("Down").BackgroundColor().r, 0.8f);
    // A display 1440 high gets the window of 1080 with a message font of 25.3125, and the large
    // setting makes that 1.5 times as big: 37.97.
    EXPECT_NEAR(MainUI::instance->MsgFontSize, 37.97f, 0.01f);
    EXPECT_NEAR(MainUI::instance->BorderRadius, 31.64f, 0.01f);
    EXPECT_NEAR(game.Find("SettingWindow").MaxWidth(), 683.44f, 0.01f);

    game.Click("SettingsBtn");
    EXPECT_TRUE(game.Find<ui::Toggle>("LightToggle").Value());
    EXPECT_FALSE(game.Find<ui::Toggle>("MiddleFontToggle").Value());
    // The theme in use cannot be chosen again.
    EXPECT_THROW(game.Click("LightToggle"), support::ImpossibleAction);
}

TEST(DesktopScreen, VolumeAndBackgroundPlayWorkOnEveryStart) {
    Game game{Talk()};
    // The settings are changed on a second start, and read on a third.
    game.ReopenAfter(1s);
    game.Run(10s);
    game.Click("SettingsBtn");
    const ui::Point knob = game.Find<ui::Slider>("BGMSlider").Knob().WorldRect().Center();
    // Pulls the knob to the right end, which is full volume.
    game.Hands().Drag(knob, {950, knob.y});
    game.Click("IsPlayInBackToggle");
    game.SetFocus(false);
    // Playing in the background is now on, so losing the focus does not silence the music.
    EXPECT_FLOAT_EQ(game.Sound().Volume("背景"), 1);

    game.ReopenAfter(1s);
    game.Run(10s);
    game.Click("SettingsBtn");
    EXPECT_FLOAT_EQ(game.Sound().Volume("背景"), 1);
    // The toggle was stored as on, so one click turns it off, and losing the focus now mutes the
    // music.
    game.Click("IsPlayInBackToggle");
    game.SetFocus(false);
    EXPECT_FLOAT_EQ(game.Sound().Volume("背景"), 0);
}

TEST(DesktopScreen, APanelCoversTheScreenAndClosesOnlyFromItsBackdrop) {
    Game game{Talk()};
    WaitForTheOption(game);
    for (const auto& [opener, name] : {std::pair{"SettingsBtn", "SettingPanel"}, {"OperationBtn", "OperationPanel"}}) {
        SCOPED_TRACE(name);
        game.Click(opener);
        // The open panel lies over the option, so the hands cannot get at it.
        EXPECT_THROW(game.Choose("Nice"), support::ImpossibleAction);

        const ui::Element panel = game.Find(name);
        const ui::Rect window = panel.Child(0).WorldRect();
        // Just inside the window's left edge: a click on the window itself must not close the
        // panel.
        game.Hands().ClickAt({window.x + 5, window.Center().y});
        // Hits the backdrop, but with the wrong button. The same spot closes the panel with the
        // left one.
        game.Hands().ClickAt({5, 5}, ui::PointerButton::Right);
        EXPECT_TRUE(panel.IsShown());
        game.Hands().ClickAt({5, 5});
        EXPECT_FALSE(panel.IsShown());
    }
}

TEST(DesktopScreen, TheMenuRestartsOnlyWhenConfirmedAndQuits) {
    Game game{Talk()};
    // Changed first, to show at the end that a restart clears the chat but keeps the settings.
    Choose(game, "LightToggle");
    WaitForTheOption(game);
    game.Choose("Nice");
    for (const char* button : {"OperationBtn", "BtnRestart_ILocalize", "RestartNoBtn_ILocalize"}) game.Click(button);
    EXPECT_TRUE(game.Chat().Contains("Nice"));

    // Declining has left the menu open, so this goes straight to its restart button. After the
    // restart the menu has to be opened again.
    for (const char* button : {"BtnRestart_ILocalize", "RestartYesBtn_ILocalize"}) game.Click(button);
    game.Run(1s);
    WaitForTheOption(game);
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("Look", "[Ice]"));
    EXPECT_TRUE(game.Find<ui::Toggle>("LightToggle").Value());

    for (const char* button : {"OperationBtn", "BtnQuit_ILocalize"}) game.Click(button);
    // The application is asked only while the game is still open.
    EXPECT_TRUE(!game.IsOpen() || game.App().HasQuit());
}

TEST(DesktopScreen, OnlyABannedSwitchIsDimmed) {
    Game game{
        support::Story("blocks: {1-1: [ActivateEOG, {WaitTime: {waitSeconds: 5}}, BanEOGControl, ActivateEH, "
                       "{WaitTime: {waitHours: 1}}]}")};
    // One second in, the story is still in its five-second wait: EOG is active and not yet banned,
    // while EH has not been activated.
    game.Run(1s);
    EXPECT_EQ(game.Find("EOGBtn").Opacity(), 1);
    EXPECT_LT(game.Find("EHBtn").Opacity(), 0.5f);

    // The dimming follows a ban that changes later.
    game.Run(5s);
    EXPECT_LT(game.Find("EOGBtn").Opacity(), 0.5f);
    EXPECT_EQ(game.Find("EHBtn").Opacity(), 1);
}

TEST(DesktopScreen, ThePinFollowsADragUntilItEndsOrLeavesTheCard) {
    Game game{Talk()};
    MainUI& screen = *MainUI::instance;
    // Lies outside what the pin can report in this test, so a missing event would fail the check
    // below.
    float reported = -1;
    screen.OnRadioPinChangedEvent.Subscribe(screen, [&](float position) { reported = position; });
    const auto pin = [&] { return game.Find("RadioPin").WorldRect().Center(); };
    const ui::Rect card = game.Find("Down").WorldRect();
    ui::Robot hands = game.Hands();

    hands.Drag(pin(), {card.Center().x, pin().y});
    // The drag has ended with the button released, so this move must leave the pin in the middle.
    hands.Move({card.x + 30, pin().y});
    EXPECT_NEAR(screen.GetRadioPinPos(), 0.5f, 0.01f);
    EXPECT_NEAR(pin().x, card.Center().x, 1);

    hands.Press(pin());
    // Still on the card, but beyond the end of the pin's track. Subscribers are told a position
    // above 1, while GetRadioPinPos stays at 1.
    hands.Move({card.x + card.width - 1, pin().y});
    EXPECT_GT(reported, 1);
    // Leaving the card ends the drag although the button is still down, so coming back to the
    // middle moves nothing.
    hands.Move({card.x - 10, pin().y});
    hands.Move({card.Center().x, pin().y});
    EXPECT_EQ(screen.GetRadioPinPos(), 1);
}

TEST(DesktopScreen, APictureOpensInTheMagnifierWhichFollowsTheWindow) {
    Game game{Talk()};
    WaitForTheOption(game);
    const ui::MessageList chat = MainUI::instance->MessageWindow;
    // The picture is the newest message. Reveal brings its element into view, so that it can be
    // clicked.
    const ui::Element picture = chat.Reveal(chat.Count() - 1).Find("OziraMessageLabel");
    const ui::Element magnified = game.Find("MagnifiedImage");
    game.Hands().Click(picture, ui::PointerButton::Right);
    EXPECT_FALSE(magnified.IsShown());

    game.Click(picture);
    EXPECT_EQ(magnified.BackgroundImage(), picture.BackgroundImage());
    EXPECT_EQ(magnified.ResolvedWidth(), 930);
    game.Window().Resize(1600, 800);
    game.Frames();
    // The picture now fits the window's height, less a margin: 800 - 30 = 770.
    EXPECT_EQ(magnified.ResolvedHeight(), 770);

    game.Click(magnified);
    EXPECT_FALSE(magnified.IsShown());
}

TEST(DesktopScreen, EveryControlStaysInReachAtAnyWindowSize) {
    Game game{Talk()};
    // The large font needs the most room, which makes it the hardest case for small windows.
    Choose(game, "LargeFontToggle");
    WaitForTheOption(game);
    for (const auto& [width, height] : {std::pair{960, 960}, {1900, 1000}, {560, 1000}, {640, 480}}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        // The wheel turns before the resize, so that the check for the chat's end covers a chat
        // that has been scrolled.
        game.Hands().Wheel(game.Find("MessageWindow").WorldRect().Center(), 3);
        game.Window().Resize(width, height);
        game.Frames(4);
        EXPECT_TRUE(MainUI::instance->MessageWindow.IsAtEnd());
        for (const char* name :
             {"OperationBtn", "SettingsBtn", "HRMBtn", "EOGBtn", "EHBtn", "RADIOBtn", "RadioPin", "PlayerChoiceBtn"}) {
            EXPECT_TRUE(game.Hands().CanReach(game.Find(name))) << name;
        }

        for (const char* name : {"SettingWindow", "OperationWindow", "RestartWindow"}) {
            const ui::Element window = game.Find(name);
            // The windows sit in hidden panels, and each panel is shown just long enough to be
            // measured. Left open, it would cover the buttons that the next size checks.
            window.Parent().Show();
            EXPECT_TRUE(IsInside(window.WorldRect(), window.Parent().WorldRect())) << name;
            for (const ui::Label& label : window.FindAll<ui::Label>()) {
                EXPECT_TRUE(IsInside(label.WorldRect(), window.WorldRect())) << label.Text();
            }
            window.Parent().Hide();
        }
    }
}

bool IsWithin(ui::Element element, const ui::Element& ancestor) {
    // The element itself counts as within. The walk ends at the root, whose parent is empty.
    for (; element; element = element.Parent()) {
        if (element == ancestor) return true;
    }
    return false;
}

TEST(DesktopScreen, ScrolledUpTheBubblesRunToTheCardsEdgeAndTheNewestStaysClearOfTheDots) {
    std::string yaml = "blocks:\n  1-1:\n";
    // Thirty lines are far more than the test waits for, so the dots still announce a next message
    // when it measures.
    for (int line = 1; line <= 30; ++line) {
        yaml += fmt::format("    - OziraMessage: {{itemId: {0}, messageText: Line {0}}}\n", line);
    }
    Game game{support::Story(yaml)};
    const ui::MessageList chat = MainUI::instance->MessageWindow;
    const ui::Element points = game.Find("Points");
    ASSERT_TRUE(game.RunUntil([&] { return chat.Count() > 12 && points.IsShown(); }));

    const ui::Rect card = chat.Parent().WorldRect();
    const ui::Rect dots = points.WorldRect();
    const ui::Rect newest = chat.Reveal(chat.Count() - 1).WorldRect();
    // Coordinates grow downwards, so the newest bubble has to end above the top of the dots.
    EXPECT_LE(newest.y + newest.height, dots.y);
    EXPECT_LE(dots.y + dots.height, card.y + card.height);

    // Nothing but older bubbles, and the gaps between them, lies along the card's lower edge.
    game.Hands().Wheel(chat.WorldRect().Center(), 2);
    // Whatever lies topmost three units above the card's edge must belong to the chat, both near
    // the left side and in the middle.
    for (const float x : {card.x + 40, card.Center().x}) {
        EXPECT_TRUE(IsWithin(game.Hands().Pick({x, card.y + card.height - 3}), chat)) << x;
    }
}

/// The smallest of the texts shown, as drawn: a text in a box that is scaled down is smaller. Each panel in turn is
/// opened too.
std::pair<float, std::string> SmallestText(const Game& game, std::initializer_list<const char*> panels) {
    // Starts above any real size. Pairs compare by size first, and the text comes along to name
    // the culprit when a check fails.
    std::pair<float, std::string> smallest{1000, ""};
    const auto measure = [&] {
        // A panel that was just shown has no valid sizes until the layout has settled.
        game.Window().Settle();
        const auto size = [](const ui::Element& text) {
            // The drawn height over the laid-out height gives the scale: font 20 in a box 40 high
            // that is drawn 30 high counts as 15. The lower bound of 1 prevents a division by
            // zero.
            return text.FontSize() * text.WorldRect().height / std::max(1.f, text.ResolvedHeight());
        };
        for (const ui::Label& label : game.Window().Root().FindAll<ui::Label>()) {
            if (label.IsShown() && !label.Text().empty()) smallest = std::min(smallest, {size(label), label.Text()});
        }
        for (const ui::TextField& field : game.Window().Root().FindAll<ui::TextField>()) {
            // A field counts even when it is empty, and is reported by its name.
            if (field.IsShown()) smallest = std::min(smallest, {size(field), field.Name()});
        }
    };
    measure();
    for (const char* name : panels) {
        const ui::Element panel = game.Find(name);
        panel.Show();
        measure();
        // Hidden again, so that each panel is measured without the ones before it.
        panel.Hide();
    }
    return smallest;
}

TEST(DesktopScreen, ShrunkAsFarAsItGoesTheWindowKeepsEveryTextReadable) {
    struct Case {
        std::string_view scene;
        int displayHeight;
        const char* fontToggle;
    };
    const std::initializer_list<const char*> mainPanels{"SettingPanel", "OperationPanel", "RestartPanel"};
    // A null toggle leaves the font setting as it is. The two display heights lead to windows of
    // different size, and so to different fonts.
    for (const Case& each : {Case{"GameScene", 1080, "SmallFontToggle"},
                             {"GameScene", 1080, nullptr},
                             {"GameScene", 1080, "LargeFontToggle"},
                             {"GameScene", 1440, "SmallFontToggle"},
                             {"GameScene", 1440, nullptr},
                             {"GameScene", 1440, "LargeFontToggle"},
                             {"DLCGameScene", 1080, nullptr},
                             {"DLCGameScene", 1440, nullptr}}) {
        SCOPED_TRACE(fmt::format("{} on a display {} high, {}", each.scene, each.displayHeight,
                                 each.fontToggle ? each.fontToggle : "middle font"));
        // The DLC scene plays its own setup without Talk, and gets no panels to open; a click on
        // CharacterBtn comes before the measuring instead.
        support::GameSetup setup = each.scene == "GameScene" ? Talk() : support::GameSetup{};
        setup.scene = each.scene;
        setup.displayHeight = each.displayHeight;
        Game game{setup};
        if (each.fontToggle) Choose(game, each.fontToggle);
        game.Run(5s);
        if (each.scene == "DLCGameScene") game.Click("CharacterBtn");

        game.Window().Resize(ui::Screen::SmallestWidth(), ui::Screen::SmallestHeight());
        game.Frames(4);
        const auto [size, text] =
            SmallestText(game, each.scene == "GameScene" ? mainPanels : std::initializer_list<const char*>{});
        EXPECT_GE(size, 10) << text << " in a window of " << ui::Screen::Width() << " x " << ui::Screen::Height();
    }
}

TEST(DesktopScreen, TheIntroCoversTheChatUntilItIsOver) {
    support::GameSetup setup = Talk();
    setup.showsIntro = true;
    Game game{setup};
    game.Run(1200ms);
    EXPECT_EQ(game.Find("StudioLogo").Opacity(), 1);
    EXPECT_GT(game.Find("StudioLogo").ResolvedHeight(), 100);
    game.Run(3s);
    // After 4.2 seconds the cover is still on top and catches clicks. After 6.2 it must let them
    // through to the buttons.
    EXPECT_TRUE(game.Hands().CanReach(game.Find("FadeInOut")));
    game.Run(2s);
    EXPECT_TRUE(game.Hands().CanReach(game.Find("SettingsBtn")));
}

TEST(DesktopScreen, TheWindowFirstShowsInTheColourOfTheIntrosBackdrop) {
    // The program shows the window in this colour before the screen is built, which must not flash up another one.
    const Game game{Talk()};
    EXPECT_EQ(game.Find("StudioLogo").Parent().BackgroundColor(), PCUIController::IntroBackdrop);
}

}  // namespace
}  // namespace story
