/*
 * Edits notes, the player's name and signature, and the avatar through the character setting
 * panel, then looks for the result on bubbles, list buttons and the screen. A test opens the panel
 * from a window, makes its change and usually reopens the game, so that both the live update and
 * the saved value are checked. For avatars a scripted dialog stands in for the file dialog, and
 * its answer must be set before the click that opens it.
 */
#include "dlc/Cast.h"
#include "ui/FileDialog.h"

namespace dlc::cast {
namespace {

using support::Game;
using testing::ElementsAre;

/// Answers at once with the files that the test has put in.
class ScriptedDialog final : public ui::FileDialog {
public:
    // Calls back before it returns, so paths must be filled beforehand. The filters are kept for
    // the test to compare.
    void Open(const ui::OpenFileRequest& request, Answer answer) override {
        filters = request.filters;
        answer(paths);
    }

    // Empty for a cancelled choice.
    std::vector<std::string> paths;
    std::vector<ui::FileFilter> filters;
};

// Ten presses remove at most ten characters; the rest of a longer value would stay in front of the
// new text. The edit is left unconfirmed: the caller ends it with Return, a click elsewhere or by
// closing the game.
void Edit(Game& game, std::string_view button, std::string_view text) {
    game.Click(button);
    for (int i = 0; i < 10; ++i) game.Press(ui::Robot::Key::Backspace);
    game.Hands().Type(text);
}

std::string NameOnBubble(int row) {
    return Bubble(row).Find<ui::Label>("NameLabel").Text();
}

/// Ann's window ends with an answer of the player's, a screen or more below the first one.
support::GameSetup Answered() {
    return WithChat(Story(), "Ann",
                    "PlayerInput: {stringVariable: name}," + Say(Lines(30)) + "PlayerInput: {stringVariable: name},");
}

// The second between the answers lets the thirty lines pass, so that the story is asking again
// when "last" is typed.
void Answer(Game& game) {
    game.ShowWindow("Ann");
    game.Type("first");
    game.Run(1s);
    game.Type("last");
}

TEST(SettingPanel, ANoteShowsOnEveryBubbleAndOnTheButtonAlsoAfterReopening) {
    Game game{WithChat(Story(), "Ann", Say(Lines(30)))};
    OpenPanel(game, "Ann");
    EXPECT_EQ(Screen().SignTextField.Value(), "Back soon");
    // Another character's name cannot be edited, only given a note, which appears in brackets
    // behind it.
    EXPECT_THROW(game.Click("NameBtn"), support::ImpossibleAction);
    Edit(game, "NoteBtn", "船长");
    game.Click("QuitBtnMask");

    // The first run checks the views that were open during the edit, the second those built anew
    // from the save.
    for (int run = 0; run < 2; ++run) {
        game.ShowWindow("Ann");
        EXPECT_EQ(NameOnBubble(-1), "Ann(船长)");
        EXPECT_EQ(NameOnBubble(1), "Ann(船长)");
        EXPECT_EQ(ButtonOf("Ann").NameLabel.Text(), "Ann(船长)");
        game.ReopenAfter(1s);
    }
}

TEST(SettingPanel, ANoteWrittenInAGroupOutlastsTheOpeningOfThatCharactersChat) {
    Game game{Story()};
    OpenPanel(game, "Crew");
    EXPECT_EQ(Screen().SignTextField.Value(), "暂无");
    Edit(game, "NoteBtn", "cook");
    game.Click("TopBtn");
    EXPECT_TRUE(game.Find("TopBtn").IsShown()) << "without a button there is nothing to pin";
    game.Click("QuitBtnMask");

    // Bob gets his button only now, after the note was written, and it must carry the note from
    // the start. With his chat open, SendBtn has a window to lead to.
    game.Search("555");
    EXPECT_EQ(ButtonOf("Bob").NameLabel.Text(), "Bob(cook)");
    OpenPanel(game, "Crew");
    game.Click("SendBtn");
    EXPECT_FALSE(game.Find("CharacterSettingPanel").IsShown());
    EXPECT_EQ(Screen().NowMessageWindow, ViewOf(Screen().MessageWindows, "Bob"));
}

TEST(SettingPanel, ThePlayersNameAndSignatureAreKeptEvenWhenQuittingInMidEdit) {
    Game game{Answered()};
    Answer(game);
    // Once Answer has run, the panel opened from Ann's window is the player's own, where NameBtn
    // can be clicked.
    OpenPanel(game, "Ann");
    Edit(game, "NameBtn", "Kit");
    game.Press(ui::Robot::Key::Return);
    EXPECT_EQ(ButtonOf("Player").NameLabel.Text(), "Kit");
    // No Return follows: closing the game in mid-edit must keep the typed text.
    Edit(game, "SignBtn", "On duty");

    game.ReopenAfter(1s);
    EXPECT_EQ(ButtonOf("Player").NameLabel.Text(), "Kit");
    OpenPanel(game, "Ann");
    EXPECT_EQ(Screen().SignTextField.Value(), "On duty");
    // This answer was given before the renaming, so old bubbles take the new name too.
    EXPECT_EQ(NameOnBubble(1), "Kit");
}

class Avatar : public testing::Test {
protected:
    support::GameSetup WithDialog() {
        auto setup = Answered();
        setup.prepare = [this](engine::Application& app) { app.Provide<ui::FileDialog>(dialog); };
        return setup;
    }

    // Needs an open panel. The paths go in before the click because the dialog answers within it.
    void Pick(std::vector<std::string> paths) {
        dialog->paths = std::move(paths);
        game.Click("AvatarBtn");
        game.Frames(2);
    }

    // Draws its own picture, wider than high, so that cropping it to a square can be seen in the
    // numbers.
    std::string Photo() const {
        const auto texture =
            ui::Texture::Decode(R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300"/>)", "");
        support::WriteFile(pictures / "me.png", texture->EncodeToPng());
        return pictures / "me.png";
    }

    engine::Path File() const { return game.DataFolder() / "PlayerAvatar.bytes"; }

    // Declared before game, whose setup hands this dialog to the application: members are built in
    // the order of their declaration.
    std::shared_ptr<ScriptedDialog> dialog = std::make_shared<ScriptedDialog>();
    support::TempFolder pictures;
    Game game{WithDialog()};
};

TEST_F(Avatar, AChosenPictureShowsAsItsCentredSquareEverywhereAlsoAfterReopening) {
    Answer(game);
    OpenPanel(game, "Ann");
    Pick({Photo()});
    EXPECT_THAT(dialog->filters.front().extensions, ElementsAre("png", "jpg", "jpeg", "exr"));
    game.Click("QuitBtnMask");

    for (int run = 0; run < 2; ++run) {
        game.ShowWindow("Ann");
        const ui::SpritePtr avatar = Screen().PlayerAvatar;
        // The side is the shorter edge, 300, and the left edge is (400 - 300) / 2 = 50.
        EXPECT_EQ(avatar->Area(), (ui::Rect{50, 0, 300, 300}));
        EXPECT_EQ(Bubble(-1).Find("Avatar").BackgroundImage(), avatar);
        EXPECT_EQ(Bubble(1).Find("Avatar").BackgroundImage(), avatar);
        EXPECT_EQ(ButtonOf("Player").CharacterBtnParent.Find("Avatar").BackgroundImage(), avatar);
        EXPECT_EQ(ButtonOf("Crew").CharacterBtnParent.Find("Avatar4").BackgroundImage(), avatar);
        game.ReopenAfter(1s);
    }
}

TEST_F(Avatar, ACancelledOrBadChoiceChangesNothingAndTheFileIsWrittenOnlyOnce) {
    // Losing the focus is enough to have the file written, which gives the stamp that must then
    // survive both choices, the reopening and the quitting.
    game.SetFocus(false);
    game.SetFocus(true);
    const auto written = engine::files::StampOf(File());
    ASSERT_TRUE(written);

    Answer(game);
    OpenPanel(game, "Ann");
    // The extension passes the dialog's filters, so it is the content that has to be refused.
    support::WriteFile(pictures / "notes.png", "not a picture");
    Pick({});
    Pick({pictures / "notes.png"});
    EXPECT_TRUE(support::TookError("notes.png"));
    game.ReopenAfter(1s);
    game.Quit();
    EXPECT_EQ(engine::files::StampOf(File()), written);
}

TEST_F(Avatar, AnUnreadableFileIsLoggedAndTheDefaultServesAndReplacesItOnce) {
    const ui::Rect authored = Screen().PlayerAvatar->Area();
    // The game is closed first, so that the broken bytes are what the next opening reads.
    game.Quit();
    support::WriteFile(File(), "\x89PNG and then nothing");
    game.Open();
    EXPECT_TRUE(support::TookError("PlayerAvatar.bytes"));
    EXPECT_TRUE(game.IsLoaded());
    EXPECT_EQ(Screen().PlayerAvatar->Area(), authored);

    game.Quit();
    // Quitting has put the default in the broken file's place. The next session finds a readable
    // file and must leave its stamp alone.
    const auto written = engine::files::StampOf(File());
    game.Open();
    EXPECT_EQ(Screen().PlayerAvatar->Area(), authored);
    game.Quit();
    EXPECT_EQ(engine::files::StampOf(File()), written);
}

}  // namespace
}  // namespace dlc::cast
