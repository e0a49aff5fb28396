/*
 * Runs the real phone program on a virtual display with openbox as window manager, and observes it
 * from outside: through the pop-ups that a dunst server prints, the window's focus and the game's
 * error output. A test that needs the server starts it before Play, since the game gets the bus
 * address in its environment at the start. The window is then minimised to make messages pop up.
 * The processes run at their own speed, so conditions are polled with Eventually.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/Format.h"
#include "engine/TimeSpan.h"
#include "support/Process.h"
#include "support/Shipped.h"

namespace {

using support::Eventually;
using support::Process;

/// Longer than two of the story's messages take.
constexpr auto TwoMessages = 4s;

// The search goes on one character after each hit, so overlapping occurrences count too: "aa" is
// found twice in "aaa".
int Occurrences(const std::string& text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

/// The real `ozira-phone` under a window manager, with a heroine who has something to say every second or two.
class PhoneProgram : public testing::Test {
protected:
    PhoneProgram() {
        std::string story = "blocks:\n  1-1:\n";
        // At a second or more for each message, two hundred last for over three minutes, so a
        // silence during a test is not just the end of the story.
        for (int id = 1; id <= 200; ++id) {
            // Doubled braces are fmt's escape for single ones. The text mixes markup characters
            // with a Chinese one, to see how both arrive in a pop-up.
            story += fmt::format("    - OziraMessage: {{itemId: {}, messageText: '<b>&好'}}\n", id);
        }
        support::WriteFile(resources / "MyPrefabs/Flowchart/1-1.yaml", story + "    - EndMark\n");
        support::WriteFile(resources / "Localization/Story.csv", "Key,Standard,en-us\n");
        // This user id leads to the number in the name of the save file that Play waits for.
        support::WriteFile(resources / "Scenes/StartScene.yaml", "LocalStore: {userId: abc}");
        // The number of desktops is published by the window manager, so an answer means that
        // openbox is ready.
        EXPECT_TRUE(Eventually([&] { return display.Xdotool({"get_num_desktops"}) != ""; }));
    }

    support::Environment OnBus(const std::string& address) const {
        auto variables = display.Variables();
        variables["DBUS_SESSION_BUS_ADDRESS"] = address;
        return variables;
    }

    /// Starts the game and taps through the start screen, until the story runs.
    void Play(const std::string& busAddress) {
        const std::vector<std::string> command{support::BuiltProgram("ozira-phone"), "--data-dir", data.Path(),
                                               "--resources", resources.Path()};
        game.emplace(command, OnBus(busAddress));
        window = display.WaitForWindow("Ozira");

        // The permission panel's button and the enter button both lie here.
        const auto hasEntered = [&] {
            // Clicks again at each poll, since a click may come before the button is there, until
            // the player's save file exists.
            display.Click(window, 216, 575);
            return exists(data / "PlayerData193488139.json");
        };
        // A failed ASSERT leaves only this method, which is why the tests wrap their calls in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Eventually(hasEntered)) << game->Errors();
    }

    /// A session bus with a notification server on it, which prints each pop-up.
    void StartNotificationServer() {
        // All messages have the same text, so dunst must not stack duplicates, or they would not
        // be separate pop-ups.
        support::WriteFile(resources / "dunstrc", "[global]\nmarkup = full\nstack_duplicates = false\n");
        // dbus-run-session starts a private bus and passes its address to the shell, which prints
        // it as the first line and then becomes dunst. The path of the configuration arrives as
        // $0.
        session.emplace(std::vector<std::string>{"dbus-run-session", "--", "sh", "-c",
                                                 R"(echo "$DBUS_SESSION_BUS_ADDRESS"; exec dunst -print -config "$0")",
                                                 resources / "dunstrc"},
                        display.Variables());
        // Waits for the newline, because before it the address might be read only in part.
        ASSERT_TRUE(Eventually([&] { return Occurrences(session->Output(), "\n") > 0; })) << session->Errors();
        bus = session->Output().substr(0, session->Output().find('\n'));
        const auto serverIsUp = [&] {
            // Asks the bus who owns the notification name; the command fails until dunst has
            // claimed it.
            Process ask{{"dbus-send", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                         "org.freedesktop.DBus.GetNameOwner", "string:org.freedesktop.Notifications"},
                        OnBus(bus)};
            return ask.Wait() == 0;
        };
        ASSERT_TRUE(Eventually(serverIsUp)) << session->Errors();
    }

    bool IsShownAndFocused() const {
        // The search prints all windows that match, so equality also shows that there is no second
        // visible one.
        return display.Xdotool({"search", "--onlyvisible", "--name", "Ozira"}) == window &&
               display.Xdotool({"getwindowfocus"}) == window;
    }

    // Members are destroyed in reverse order, so the game goes before the bus, the window manager,
    // the display and the folders that it uses.
    support::TempFolder data;
    support::TempFolder resources;
    support::VirtualDisplay display;
    Process windowManager{{"openbox", "--sm-disable"}, display.Variables()};
    std::optional<Process> session;
    std::string bus;
    std::optional<Process> game;
    std::string window;
};

TEST_F(PhoneProgram, MessagesPopUpWhileTheWindowIsMinimised) {
    ASSERT_NO_FATAL_FAILURE(StartNotificationServer());
    const auto popUps = [&] { return Occurrences(session->Output(), "summary: 'Ozira'"); };

    ASSERT_NO_FATAL_FAILURE(Play(bus));
    EXPECT_EQ(popUps(), 0);

    display.Xdotool({"windowminimize", "--sync", window});
    ASSERT_TRUE(Eventually([&] { return popUps() >= 2; })) << game->Errors();
    // A game that sent its whole forecast at once on being minimised would come near two hundred.
    EXPECT_LT(popUps(), 100) << "each comes at its own time";
    // The server reads markup in the body, so the game has to escape the text for it to appear as
    // written.
    EXPECT_THAT(session->Output(), testing::HasSubstr("body: '&lt;b&gt;&amp;好'"));

    display.Xdotool({"windowactivate", "--sync", window});
    const auto hasGoneQuiet = [&] {
        const int before = popUps();
        // An equal count before and after a pause longer than two messages take means that they
        // have stopped, and not that one is merely late.
        std::this_thread::sleep_for(TwoMessages);
        return popUps() == before;
    };
    EXPECT_TRUE(Eventually(hasGoneQuiet));
    EXPECT_EQ(game->Terminate(), 0);
}

TEST_F(PhoneProgram, APopUpShowsTheGamesIconAndAClickOnItBringsTheWindowBack) {
    ASSERT_NO_FATAL_FAILURE(StartNotificationServer());
    ASSERT_NO_FATAL_FAILURE(Play(bus));
    ASSERT_TRUE(Eventually([&] { return IsShownAndFocused(); }));

    display.Xdotool({"windowminimize", "--sync", window});
    ASSERT_TRUE(Eventually([&] { return Occurrences(session->Output(), "summary: 'Ozira'") > 0; })) << game->Errors();
    EXPECT_FALSE(IsShownAndFocused());
    const std::string shown = session->Output();
    EXPECT_THAT(shown, testing::HasSubstr("\"default\": \"打开 Open\""));
    // Skips the seven characters of the searched text, to land on the first one of the path.
    const auto iconAt = shown.find("icon: '") + 7;
    const engine::Path icon = shown.substr(iconAt, shown.find('\'', iconAt) - iconAt);
    EXPECT_TRUE(icon.is_absolute()) << icon;
    // Compares the files themselves, so a different spelling of the path does no harm. The check
    // for existence comes first because equivalent throws if a file is missing.
    EXPECT_TRUE(exists(icon) && equivalent(icon, support::ShippedResources() / "Images/Brand/Icon.svg")) << icon;

    // As a click on the pop-up does.
    Process click{{"dunstctl", "action", "0"}, OnBus(bus)};
    EXPECT_EQ(click.Wait(), 0) << click.Errors();
    EXPECT_TRUE(Eventually([&] { return IsShownAndFocused(); }));
    EXPECT_EQ(game->Terminate(), 0);
}

TEST_F(PhoneProgram, WithoutABusThereIsOneWarningAndTheGameGoesOn) {
    // The address names a socket that does not exist, so the connection fails.
    ASSERT_NO_FATAL_FAILURE(Play("unix:path=/nonexistent"));
    const auto warnings = [&] { return Occurrences(game->Errors(), "Notifications cannot be shown"); };

    display.Xdotool({"windowminimize", "--sync", window});
    ASSERT_TRUE(Eventually([&] { return warnings() > 0; }));
    // More messages fall due in this time, and they must not repeat the warning.
    std::this_thread::sleep_for(TwoMessages);

    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(game->Terminate(), 0);
}

}  // namespace
