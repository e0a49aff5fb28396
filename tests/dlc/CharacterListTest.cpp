/*
 * Checks the list of chats: its order, button colours, badges and message previews. The tests
 * start from the cast's Story, act through clicks as a player would, and read the buttons on
 * screen next to the saved state in game.Chat. Many checks are made again after ReopenAfter,
 * because the list has to be rebuilt the same from the save.
 */
#include "dlc/Cast.h"

namespace dlc::cast {
namespace {

using support::Game;
using testing::ElementsAre;

constexpr auto Plain = engine::Color::FromRgb(0x2C2C2C);
constexpr auto Pinned = engine::Color::FromRgb(0x626262);
constexpr auto Shown = engine::Color::FromRgb(0x0066FF);

// Compares with a small tolerance, as the channels are floats. Alpha is not compared.
bool HasColour(std::string_view key, engine::Color colour) {
    const engine::Color actual = ButtonOf(key).CharacterBtnParent.BackgroundColor();
    return std::abs(actual.r - colour.r) + std::abs(actual.g - colour.g) + std::abs(actual.b - colour.b) < 0.001f;
}

// Needs a chat with at least one bubble, since the panel opens from the avatar of the newest one.
// The last click leaves the panel, so calls can follow each other.
void PressInPanel(Game& game, std::string_view key, std::string_view button) {
    OpenPanel(game, key);
    game.Click(button);
    game.Click("QuitBtnMask");
}

TEST(CharacterList, PinnedChatsStandOnTopTheLatestFirstAndStayThere) {
    Game game{Story()};
    EXPECT_THAT(ListedNames(), ElementsAre("Outside", "Ann", "Crew", "Player"));

    // Outside starts out pinned, which is why it stands above Ann. Unpinned, it drops to the end
    // and not back to its starting place.
    PressInPanel(game, "Outside", "CancelTopBtn");
    EXPECT_THAT(ListedNames(), ElementsAre("Ann", "Crew", "Player", "Outside"));
    game.ReopenAfter(1s);
    EXPECT_THAT(ListedNames(), ElementsAre("Ann", "Crew", "Player", "Outside"));
    EXPECT_FALSE(game.Chat("Outside").pinned);
    EXPECT_TRUE(HasColour("Outside", Plain));

    PressInPanel(game, "Ann", "TopBtn");
    PressInPanel(game, "Outside", "TopBtn");
    // Outside is both pinned and shown, and the shown colour wins. After the reopening no chat is
    // shown, so the pinned colour appears.
    EXPECT_TRUE(HasColour("Outside", Shown));
    EXPECT_TRUE(HasColour("Ann", Pinned));
    game.ReopenAfter(1s);
    EXPECT_THAT(ListedNames(), ElementsAre("Outside", "Ann", "Crew", "Player"));
    EXPECT_TRUE(HasColour("Outside", Pinned));
}

TEST(CharacterList, TheUnreadBadgeCountsToNinetyNineAndSurvivesReopening) {
    // 99 is the last number shown as it is, and from 100 on the label stays at "99+".
    for (const auto& [count, shown] : {std::pair{1, "1"}, {99, "99"}, {100, "99+"}}) {
        std::string commands;
        for (int i = 0; i < count; ++i) commands += Say("line", i);
        Game game{WithChat(Story(), "Ann", commands)};
        for (int run = 0; run < 2; ++run) {
            EXPECT_TRUE(ButtonOf("Ann").MessageReminder.IsShown());
            EXPECT_EQ(ButtonOf("Ann").MessageReminderLabel.Text(), shown);
            game.ReopenAfter(1s);
        }
        game.ShowWindow("Ann");
        EXPECT_FALSE(ButtonOf("Ann").MessageReminder.IsShown());
        EXPECT_EQ(game.Chat("Ann").unread, 0);
    }
}

TEST(CharacterList, OptionsGetABadgeUnlessMessagesAreUnread) {
    const auto asking = [](const support::GameSetup& setup, const std::string& key, const std::string& before) {
        const std::string name = "Dlc_" + key + "_1-1";
        return setup.WithFlowchart(
            name, fmt::format("blocks: {{{0}: [{1} PlayerChoice: {{itemId: 9, text: Yes, targetBlock: {0}}}]}}", name,
                              before));
    };
    Game game{asking(asking(Story(), "Ann", Say("Well?")), "Player", "")};
    // Both windows offer an option, but Ann also has an unread message, and that badge takes
    // precedence.
    EXPECT_FALSE(game.Chat("Ann").interact);
    EXPECT_TRUE(game.Chat("Player").interact);

    game.ReopenAfter(1min);
    EXPECT_TRUE(game.Chat("Player").interact) << "a window without messages keeps its badge";
    // Showing the window is enough to clear the badge for good; the option need not be chosen.
    game.ShowWindow("Player");
    game.ReopenAfter(1min);
    EXPECT_FALSE(game.Chat("Player").interact);
}

TEST(CharacterList, APreviewNamesTheSpeakerInAGroupAndCaptionsPictures) {
    const std::string dot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"/>)";
    auto setup = Story().With("DlcImages/map.svg", dot).With("DlcImages/10.wave.svg", dot);
    setup = WithChat(setup, "Ann", "OziraMessage: {imageId: map},");
    setup = WithChat(setup, "Crew", "OziraMessage: {imageId: 10.wave, messageText: Bob：},");
    Game game{setup};
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(ButtonOf("Outside").LastMessageLabel.Text(), "Fog tonight");
        // Both files hold the same drawing, so the two captions do not come from the contents. In
        // the group the speaker's name goes before the caption, with a plain colon for the wide
        // one.
        EXPECT_EQ(ButtonOf("Ann").LastMessageLabel.Text(), "[图片]");
        EXPECT_EQ(ButtonOf("Crew").LastMessageLabel.Text(), "Bob: [动画表情]");
        game.ReopenAfter(1s);
    }
}

TEST(CharacterList, AGroupThatIsTooSmallIsLoggedAndStillOpens) {
    Game game{Story().With("GroupCharacterData.yaml", "groupInfos: [{groupWindowKey: Crew, memberWindowKeys: [Ann]}]")};
    // The group has one member here, and Bob, who speaks in it, is not even listed.
    EXPECT_TRUE(support::TookError("组内成员数量"));
    game.ShowWindow("Crew");
    EXPECT_THAT(game.Chat("Crew").Texts(), ElementsAre("Present"));
}

}  // namespace
}  // namespace dlc::cast
