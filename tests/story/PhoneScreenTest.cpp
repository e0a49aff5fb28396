/*
 * Works the phone layout as a player does, with taps, drags, typing and the wheel, and checks what
 * can be seen, reached, heard or sent. PhoneStory supplies a story that ends in two replies, and
 * small helpers find elements by name and wait for the lower part of the screen to move. Order
 * matters throughout: options show up after the story has run a little and can be reached once the
 * lower part has risen, and the switches lie covered until the plus button is tapped.
 */
#include <gmock/gmock.h>

#include "story/screen/MobileUIController.h"
#include "support/Game.h"
#include "support/LogWatch.h"
#include "support/RecordingSound.h"
#include "ui/Controls.h"
#include "ui/MessageList.h"

namespace {

using support::Game;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float ScreenHeight = 936;
// Long enough for the lower part to finish moving; 200 milliseconds after a tap it is still on its
// way up.
constexpr TimeSpan LiftTime = 500ms;

/// A phone whose story begins with these commands, and then waits for one of two replies.
support::GameSetup PhoneStory(std::initializer_list<std::string_view> commands = {}) {
    // The string variable is declared in every story so that a PlayerInput command can store its
    // answer in it.
    std::string yaml = "variables: {name: {type: string, value: ''}}\nblocks:\n  1-1:\n";
    // Each command becomes a list item of block 1-1, ahead of the two choices.
    for (const auto command : commands) yaml += fmt::format("    - {}\n", command);
    yaml += R"(
    - PlayerChoice: {itemId: 91, text: Stay, targetBlock: walk}
    - PlayerChoice: {itemId: 92, text: Go, targetBlock: walk}
  walk:
    - OziraMessage: {itemId: 93, messageText: All right.}
    - WaitTime: {waitMinutes: 20}
    - OziraMessage: {itemId: 94, messageText: I made it.}
    - PlayerChoice: {itemId: 95, text: Good, targetBlock: walk}
)";
    return support::Story(yaml).OnPhone();
}

bool Shows(const Game& game, std::string_view name) {
    return game.Find(name).IsShown();
}

// One field serves for typing, for previewing the chosen option and for telling what the other
// side is doing.
std::string Caption(const Game& game) {
    return game.Find<ui::TextField>("TabMessage").Value();
}

float Bottom(const ui::Element& element) {
    return element.WorldRect().y + element.WorldRect().height;
}

// The lower part hangs below the screen's edge until it is raised. The extra pixel allows for
// rounding.
bool IsLifted(const Game& game) {
    return Bottom(game.Find("Down")) < ScreenHeight + 1;
}

// Clicks and waits out the movement. Tests that look at the movement itself call Click and choose
// their own times.
void Tap(Game& game, std::string_view name) {
    game.Click(name);
    game.Run(LiftTime);
}

// The point is midway across the 432-wide screen and high up, outside the panels that these tests
// close with it.
void TapBackdrop(Game& game) {
    game.Hands().ClickAt({216, 150});
    game.Frames();
}

// A failed ASSERT leaves this helper but not the test that called it, which would go on without
// options.
void AwaitOptions(Game& game) {
    ASSERT_TRUE(game.RunUntil([&] { return !game.Chat().options.empty(); }));
}

ui::Element Option(const Game& game, int index) {
    return game.Find("PlayerChoiceWindow").Child(index);
}

TEST(PhoneTab, RisesAtATapOnTheFieldAndSinksAtATapOnTheChat) {
    Game game{PhoneStory()};
    AwaitOptions(game);
    EXPECT_NEAR(Bottom(game.Find("Tab")), ScreenHeight, 0.1);
    // The option already exists, but it is out of reach while the tab is down.
    EXPECT_FALSE(game.Hands().CanReach(Option(game, 0)));

    game.Click("TabMessage");
    game.Run(200ms);
    EXPECT_FALSE(IsLifted(game));
    // In mid-movement the chat must end where the lower part begins, with no gap or overlap.
    EXPECT_NEAR(Bottom(game.Find("MessagePart")), game.Find("Down").WorldRect().y, 0.1);
    // A tap on the chat during the rise cuts the running animation short, with a warning, but does
    // not send the tab back down. The same tap after the rise does.
    game.Click("MessagePart");
    EXPECT_TRUE(support::Warned("动画进行中，播放被截止！"));
    game.Run(200ms);
    EXPECT_TRUE(IsLifted(game));
    EXPECT_TRUE(game.Hands().CanReach(Option(game, 0)));

    game.Click("MessagePart");
    game.Run(100ms);
    EXPECT_NEAR(Bottom(game.Find("Tab")), ScreenHeight, 0.1);
}

TEST(PhoneTab, RisingBringsTheNewestMessageIntoView) {
    std::string lines;
    // The escaped backslash reaches the YAML as \n inside a quoted string and becomes a line break
    // there, which makes the message taller than the chat.
    for (int line = 0; line < 30; ++line) lines += "x\\n";
    Game game{PhoneStory({fmt::format("OziraMessage: {{itemId: 1, messageText: \"{}last\"}}", lines)})};
    AwaitOptions(game);
    const auto chat = game.Find<ui::MessageList>("MessageWindow");
    game.Hands().Wheel({216, 400}, 5);
    // Without this the test would prove nothing, as the list might never have left its end.
    ASSERT_FALSE(chat.IsAtEnd());

    Tap(game, "TabMessage");
    EXPECT_TRUE(chat.IsAtEnd());
}

TEST(PhoneTab, PreviewsTheLastOptionTappedAndSendsItOnce) {
    Game game{PhoneStory()};
    AwaitOptions(game);
    EXPECT_TRUE(Shows(game, "InputFlashCursor"));
    Tap(game, "TabMessage");
    // The colour of an option not yet tapped, used to see that the first option loses its mark
    // when the second is tapped.
    const auto unchosen = Option(game, 0).BackgroundColor();

    game.Click(Option(game, 0));
    game.Click(Option(game, 1));
    EXPECT_EQ(Caption(game), "Go");
    EXPECT_EQ(Option(game, 0).BackgroundColor(), unchosen);
    EXPECT_NE(Option(game, 1).BackgroundColor(), unchosen);
    EXPECT_FALSE(Shows(game, "InputFlashCursor"));
    // Tapping an option only previews it; nothing enters the chat before the send button.
    EXPECT_THAT(game.Chat().Texts(), IsEmpty());

    game.Click("TabSendBtn");
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("Go"));
    EXPECT_THAT(game.Chat().options, IsEmpty());
    EXPECT_FALSE(Shows(game, "TabSendBtn"));
    EXPECT_TRUE(Shows(game, "PlusToggleBtn"));

    // The empty caption is a single space, not an empty string. It then changes to the typing
    // notice and, once the story waits, to the busy one.
    EXPECT_EQ(Caption(game), " ");
    EXPECT_TRUE(game.RunUntil([&] { return Caption(game) == "对方正在输入……" && Shows(game, "Points"); }));
    EXPECT_TRUE(game.RunUntil([&] { return Caption(game) == "对方正忙……" && Shows(game, "Timer"); }));
}

TEST(PhoneTab, APreviewIsWithdrawnWhenTheChoiceTimesOut) {
    Game game{support::Story(R"(
blocks:
  1-1:
    - PlayerChoice: {itemId: 1, text: Stay, targetBlock: late}
    - DefaultChoice: {waitMinutes: 1, targetBlock: late}
  late:
    - WaitTime: {waitMinutes: 20}
    - EndMark
)")
                  .OnPhone()};
    Tap(game, "TabMessage");
    game.Click(Option(game, 0));
    // Passes the one-minute limit of the default choice while "Stay" is previewed but not sent.
    // The preview must vanish without becoming a message.
    game.Run(61s, 10);

    EXPECT_FALSE(Shows(game, "TabSendBtn"));
    EXPECT_EQ(Caption(game), "对方正忙……");
    EXPECT_THAT(game.Chat().Texts(), IsEmpty());
}

TEST(PhoneTab, RefusesASensitiveWordAndKeepsTheTextForEditing) {
    // Replaces the word list with the one word "bad", so the test does not depend on the real
    // list.
    Game game{PhoneStory({"PlayerInput: {stringVariable: name}"}).With("TextAsset/sensitive_words_lines.txt", "bad\n")};
    Tap(game, "TabMessage");
    EXPECT_FALSE(Shows(game, "TabSendBtn"));
    game.Hands().Type("小林bad");
    game.Click("TabSendBtn");
    EXPECT_TRUE(Shows(game, "WarningPanel"));
    EXPECT_THAT(game.Chat().Texts(), IsEmpty());

    // A tap on the warning's own text leaves it open; the backdrop closes it.
    game.Click("WarningLabel");
    EXPECT_TRUE(Shows(game, "WarningPanel"));
    TapBackdrop(game);
    Tap(game, "TabMessage");
    // Three backspaces take "bad" off the kept text and leave 小林, to which the composed 子 is
    // added.
    for (int letter = 0; letter < 3; ++letter) game.Press(ui::Robot::Key::Backspace);
    game.Hands().Compose("子");
    game.Click("TabSendBtn");

    EXPECT_THAT(game.Chat().Texts(), ElementsAre("小林子"));
    AwaitOptions(game);
    game.Click("TabMessage");
    game.Hands().Type("more");
    // No input is being asked for now, so the typed letters must not show up.
    EXPECT_EQ(Caption(game), " ");
}

TEST(PhoneTab, AReceiverMayAskForInputAgainAtOnce) {
    Game game{PhoneStory({"WaitTime: {waitMinutes: 20}"})};
    auto& screen = *story::MobileUIController::instance;
    std::vector<std::string> answers;
    screen.RequireInput([&](const std::string& first) {
        // Asks again from inside the first answer's callback. The new request has to survive the
        // end of the old one, or "two" would have no receiver.
        screen.RequireInput([&](const std::string& second) { answers.push_back(second); });
        answers.push_back(first);
    });

    game.Type("one");
    game.Type("two");
    EXPECT_THAT(answers, ElementsAre("one", "two"));
    // Both requests are used up, so there is no field left to type into.
    EXPECT_THROW(game.Type("three"), support::ImpossibleAction);
}

TEST(PhoneDevices, ThePlusButtonUncoversTheSwitches) {
    Game game{PhoneStory()};
    // The switches are covered until the plus button is tapped, and the simulated hand refuses to
    // click what it cannot reach.
    EXPECT_THROW(game.Click("HRMBtn"), support::ImpossibleAction);

    Tap(game, "PlusToggleBtn");
    EXPECT_TRUE(IsLifted(game));
    EXPECT_FALSE(Shows(game, "Choice"));
    EXPECT_EQ(game.Find("PlusToggleBtn").Rotation(), 45);

    ASSERT_TRUE(Shows(game, "HRNum"));
    Tap(game, "HRMBtn");
    // Switching the monitor off also takes the heart rate number away, once its animation is done.
    EXPECT_TRUE(game.RunUntil([&] { return !Shows(game, "HRNum"); }, 2s));
    EXPECT_TRUE(Shows(game, "HRMOff2OnAni"));
    Tap(game, "EOGBtn");
    // This story has no ActivateEOG, so the lever stays in its off position and the button is
    // faded.
    EXPECT_TRUE(Shows(game, "EOGOff2OnAni")) << "the story has not allowed it";
    EXPECT_LT(game.Find("EOGBtn").Opacity(), 0.5f);

    Tap(game, "PlusToggleBtn");
    // The second tap swaps the switches for the options but leaves the lower part raised.
    EXPECT_TRUE(IsLifted(game));
    EXPECT_TRUE(Shows(game, "Choice"));
    EXPECT_EQ(game.Find("PlusToggleBtn").Rotation(), 0);
}

TEST(PhoneDevices, TheRadioIsTunedByDraggingItsPinAndNotByTappingTheScale) {
    Game game{PhoneStory(
        {"ActivateRadio", "EnableRadioMusic: {musicId: 电台, initQuality: 0.5, finalPosPercentOffset: 0.25}"})};
    Tap(game, "PlusToggleBtn");
    Tap(game, "RADIOBtn");
    const float untuned = game.Sound().Volume("电台");
    EXPECT_GT(untuned, 0);

    const auto pin = game.Find("RadioBar").Find<ui::Slider>();
    const float start = pin.Value();
    const ui::Point knob = pin.Knob().WorldRect().Center();
    // Sixty pixels toward the middle of the scale, so the target stays on it whichever side the
    // pin starts from.
    const ui::Point aside{knob.x + (start < 0.5f ? 60 : -60), knob.y};
    // A tap beside the knob must not move it; the drag to the same spot below must.
    game.Hands().ClickAt(aside);
    EXPECT_EQ(pin.Value(), start);

    game.Hands().Drag(knob, aside);
    game.Frames();
    EXPECT_NEAR(pin.Knob().WorldRect().Center().x, aside.x, 1);
    EXPECT_NE(game.Sound().Volume("电台"), untuned);
}

/// Whether the element's picture or background dims within the next two pulses.
bool Pulses(Game& game, const ui::Element& element) {
    game.Run(1100ms);  // a pulse that has begun runs to its end
    // The background is compared with its value at rest, because it need not be opaque. A call
    // takes between 1.1 and 3.1 seconds of game time, the longest when nothing pulses.
    const float background = element.BackgroundColor().a;
    return game.RunUntil([&] { return element.Tint().a < 1 || element.BackgroundColor().a != background; }, 2s);
}

TEST(PhoneHighlights, LeadThroughThePlusButtonToTheSwitch) {
    // The command's button name and the key of the elements are listed separately because they
    // differ for the radio: RadioBtn against RADIO.
    for (const auto& [button, key] :
         {std::pair{"HRMBtn", "HRM"}, {"EOGBtn", "EOG"}, {"EHBtn", "EH"}, {"RadioBtn", "RADIO"}}) {
        SCOPED_TRACE(button);
        Game game{PhoneStory({fmt::format("HighlightButton: {{buttonType: {}}}", button)})};
        const auto plus = game.Find("PlusToggleBtn");
        const auto lever = game.Find(fmt::format("{}Off2OnAni", key));
        // While the switch is covered, the plus button pulses in its place. Uncovering the switch
        // passes the pulse on to its lever.
        EXPECT_TRUE(Pulses(game, plus));
        EXPECT_FALSE(Pulses(game, lever));

        Tap(game, "PlusToggleBtn");
        EXPECT_FALSE(Pulses(game, plus));
        EXPECT_TRUE(Pulses(game, lever));

        Tap(game, "MessagePart");
        EXPECT_TRUE(Pulses(game, plus)) << "the switches are covered again";

        Tap(game, "PlusToggleBtn");
        EXPECT_FALSE(Pulses(game, plus));
        // Tapping the highlighted switch ends the highlight in both places. The story activates no
        // device, so this holds for a tap on a switch that is not allowed as well.
        Tap(game, fmt::format("{}Btn", key));
        EXPECT_FALSE(Pulses(game, lever));
        EXPECT_FALSE(Pulses(game, plus));
    }
}

TEST(PhoneHighlights, TheFieldPulsesWheneverTheOptionsAreCoveredUntilOneIsSent) {
    Game game{PhoneStory({"HighlightButton: {buttonType: TabInput}"})};
    const auto input = game.Find<ui::TextField>("TabMessage").Input();
    EXPECT_TRUE(Pulses(game, input));
    Tap(game, "TabMessage");
    EXPECT_FALSE(Pulses(game, input));
    Tap(game, "MessagePart");
    EXPECT_TRUE(Pulses(game, input));

    game.Choose("Go");
    Tap(game, "MessagePart");
    // The options are covered again, but a reply has been sent, so the highlight is over and the
    // field is back to plain white.
    EXPECT_FALSE(Pulses(game, input));
    EXPECT_EQ(input.BackgroundColor(), engine::Color::White());
}

TEST(PhoneScreen, ABubbleWrapsOnlyWhenItsTextIsTooWide) {
    // Starts a new game for each text, so one bubble is measured at a time.
    const auto heightOf = [](std::string_view text) {
        Game game{PhoneStory({fmt::format("OziraMessage: {{itemId: 1, messageText: {}}}", text)})};
        AwaitOptions(game);
        return game.Find("OziraMessageLabel").ResolvedHeight();
    };
    const float oneLine = heightOf("Yes");
    EXPECT_EQ(heightOf("I made it back to the hut."), oneLine);
    EXPECT_GT(heightOf("I made it back to the hut before the storm came over the ridge."), oneLine);
}

TEST(PhoneScreen, ATapMagnifiesAPictureAndAnotherClosesIt) {
    Game game{PhoneStory({"OziraMessage: {itemId: 1, imageId: Sky}"})};
    AwaitOptions(game);
    const auto magnified = game.Find("MagnifiedImage");

    game.Click("OziraMessageLabel");
    EXPECT_TRUE(magnified.IsShown());
    EXPECT_EQ(magnified.BackgroundImage(), game.Find("OziraMessageLabel").BackgroundImage());
    EXPECT_EQ(magnified.ResolvedWidth(), 402);
    EXPECT_NEAR(magnified.ResolvedHeight(), 432 / 1.414, 0.1);
    game.Click(magnified);
    EXPECT_FALSE(magnified.IsShown());

    game.Click("OziraMessageLabel");
    TapBackdrop(game);
    EXPECT_FALSE(magnified.IsShown());
}

TEST(PhoneScreen, TheSkipButtonAppearsWhenTheStorySaysAndEndsAWait) {
    // A story that does not ask for the button must not show it.
    EXPECT_FALSE(Shows(Game{PhoneStory()}, "TestSkipBtn"));

    Game game{PhoneStory({"SetSkipBtn: {state: true}"})};
    AwaitOptions(game);
    game.Choose("Go");
    game.Run(10s);
    // One minute away falls well inside the twenty-minute wait, so the game comes back still
    // waiting, and the button must have been restored.
    game.ReopenAfter(1min);
    EXPECT_FALSE(Shows(game, "TestLoadBtn"));

    game.Click("TestSkipBtn");
    // The message is twenty minutes away; seeing it within ten seconds means the skip ended the
    // wait.
    EXPECT_TRUE(game.RunUntil([&] { return game.Chat().Contains("I made it."); }, 10s));
}

TEST(PhoneScreen, AShortcutOfTheTestPanelJumpsIntoTheStory) {
    Game game{PhoneStory().WithFlowchart("2-1", R"(
blocks:
  Checkpoint_30:
    - OziraMessage: {itemId: 1, messageText: A third of the way.}
    - PlayerChoice: {itemId: 2, text: Again, targetBlock: Checkpoint_30}
)")};
    // The button of the test panel is hidden from players, so the test shows it by hand.
    game.Find("TestLoadBtn").Show();
    game.Click("TestLoadBtn");
    game.Click("Load30Btn");

    EXPECT_FALSE(Shows(game, "TestLoadPanel"));
    // The sole option "Again" belongs to Checkpoint_30 of flowchart 2-1, which shows that the jump
    // left the first story.
    EXPECT_TRUE(game.RunUntil([&] { return game.Chat().options == std::vector<std::string>{"Again"}; }));
}

TEST(PhoneScreen, ARestartIsConfirmedFirstAndKeepsTheSettings) {
    Game game{PhoneStory({"OziraMessage: {itemId: 1, messageText: Hello.}"})};
    AwaitOptions(game);
    game.Choose("Go");

    game.Click("SettingBtn");
    const ui::Rect slider = game.Find("BGMSlider").WorldRect();
    // Dragging to the right end sets the volume to 1, a value that can be recognised after the
    // restart.
    game.Hands().Drag(slider.Center(), {slider.x + slider.width, slider.Center().y});
    game.Click("BtnRestart_ILocalize");
    game.Click("RestartNoBtn_ILocalize");
    // A tap on text inside the panel must not count as a tap on the backdrop.
    game.Click("HintLabel");
    EXPECT_TRUE(Shows(game, "SettingPanel"));
    EXPECT_TRUE(game.Chat().Contains("Go"));

    game.Click("BtnRestart_ILocalize");
    game.Click("RestartYesBtn_ILocalize");
    EXPECT_TRUE(support::Logged("重启游戏。"));
    ASSERT_TRUE(game.RunUntil([&] { return game.IsLoaded(); }));
    AwaitOptions(game);
    // The earlier reply "Go" is gone and the story is back at its first message, while the volume
    // below is kept.
    EXPECT_THAT(game.Chat().Texts(), ElementsAre("Hello."));
    EXPECT_EQ(game.Find<ui::Slider>("BGMSlider").Value(), 1);
    EXPECT_EQ(game.Sound().Volume("背景"), 1);
}

// Climbs from the element itself, which counts too, through its parents until there is none.
bool IsWithin(ui::Element element, std::string_view ancestor) {
    for (; element; element = element.Parent()) {
        if (element.Name() == ancestor) return true;
    }
    return false;
}

/// The texts of the layout, hidden ones too, that are not also in English. The story's are left out, and so is the
/// game's name, whose letters are under it.
std::vector<std::string> ChineseOnlyLabels(const Game& game) {
    const auto isAscii = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::vector<std::string> found;
    for (const ui::Label& label : game.Window().Root().FindAll<ui::Label>()) {
        const std::string text = label.Text();
        // In UTF-8 a byte of 0xE0 or more starts a character of three or four bytes, as Chinese
        // ones are, while accented Latin letters start lower. The cast is needed because char may
        // be signed, and such bytes would then be negative.
        const bool chinese = std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0xE0; });
        // One Latin letter anywhere in the text is taken as a sign that the English is there.
        if (chinese && std::ranges::none_of(text, isAscii) && label.Name() != "TitleLabel" &&
            !IsWithin(label, "MessageWindow") && !IsWithin(label, "PlayerChoiceWindow")) {
            found.push_back(text);
        }
    }
    return found;
}

TEST(PhoneScreen, EveryLabelOfTheStartAndChatScreensIsAlsoInEnglish) {
    // The message is in Chinese alone, so the test also relies on the chat being left out of the
    // search.
    support::GameSetup start = PhoneStory({"OziraMessage: {itemId: 1, messageText: 你好。}"});
    start.scene = "StartScene";
    Game game{start.With("Scenes/StartScene.yaml", "LocalStore: {userId: abc}")};
    game.Run(3s);
    EXPECT_THAT(ChineseOnlyLabels(game), IsEmpty());

    game.Hands().ClickAt({216, 900});
    game.Click("EnterBtn");
    ASSERT_TRUE(game.RunUntil([&] { return game.App().SceneName() == "GameScene" && game.IsLoaded(); }));
    AwaitOptions(game);
    Tap(game, "TabMessage");
    // Previewing an option brings up the send button, whose label and place are checked below.
    game.Click(Option(game, 1));
    EXPECT_THAT(ChineseOnlyLabels(game), IsEmpty());

    // The longer word still leaves the field its room.
    const ui::Rect field = game.Find("TabMessage").WorldRect();
    const ui::Rect send = game.Find("TabSendBtn").WorldRect();
    EXPECT_TRUE(game.Hands().CanReach(game.Find("TabSendBtn")));
    EXPECT_LE(field.x + field.width, send.x);
    EXPECT_LE(send.x + send.width, 432);
}

TEST(PhoneScreen, TheSettingsCloseFromTheirBackdropAndCanQuit) {
    Game game{PhoneStory()};
    game.Click("SettingBtn");
    TapBackdrop(game);
    EXPECT_FALSE(Shows(game, "SettingPanel"));

    game.Click("SettingBtn");
    game.Click("BtnQuit_ILocalize");
    EXPECT_TRUE(game.App().HasQuit());
}

}  // namespace
