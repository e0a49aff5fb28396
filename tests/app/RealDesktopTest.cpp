// The desktop program itself, with a real window, real input and the real mixer.

#include <gmock/gmock.h>
#include <signal.h>

#include <cmath>
#include <cstring>
#include <regex>
#include <thread>

#include "support/Game.h"
#include "support/Process.h"
#include "support/Shipped.h"
#include "ui/Window.h"

namespace {

using support::Eventually;
using support::Process;
using testing::ElementsAre;

/// Each question has one reply, so that one place on the screen answers them all.
constexpr auto Interview = R"(
variables:
  name: {type: string, value: ""}
blocks:
  1-1:
    - PlayerChoice: {itemId: 1, text: Hello, targetBlock: ask}
  ask:
    - PlayerInput: {stringVariable: name}
    - OziraMessage: {itemId: 2, messageText: "Hi {$name}"}
    - PlayerChoice: {itemId: 3, text: Later, targetBlock: wait}
  wait:
    - PlayerChoice: {itemId: 4, text: Back, targetBlock: rest}
  rest:
    - WaitTime: {waitHours: 1}
)";

// Googletest builds a new fixture for each test, so no test sees another's save, log or story. The
// program runs as a process of its own, and the tests judge it only by its files, window, signals,
// output and exit code.
class RealDesktop : public testing::Test {
protected:
    // Writes the story below the folder that Command() passes as --resources. Every test does this
    // before it starts the program.
    void WriteStory(const std::string& yaml) {
        for (const auto& [path, content] : support::Story(yaml).files) support::WriteFile(resources / path, content);
    }

    std::vector<std::string> Command() const {
        return {support::BuiltProgram("ozira"), "--data-dir", data.Path(), "--resources", resources.Path()};
    }

    engine::Path SaveFile() const { return data / "PlayerData.json"; }

    /// The texts of the saved chat, without the time stamps.
    std::vector<std::string> SavedChat() const {
        // A missing save counts as an empty chat. Polling can therefore start before the first
        // save is written, and goes on working after a test has removed the file.
        const std::string save = std::filesystem::exists(SaveFile()) ? support::ReadFile(SaveFile()) : "";
        // The first character may be neither a quote nor a digit, so "text": "Hello" gives Hello,
        // while "text": "" and "text": "10:42" are passed over. A match ends at the next quote, so
        // the texts in these stories must contain none.
        const std::regex text{R"re("text": "([^"0-9][^"]*)")re"};
        std::vector<std::string> texts;
        for (std::sregex_iterator at{save.begin(), save.end(), text}, end; at != end; ++at) texts.push_back((*at)[1]);
        return texts;
    }

    bool Saved(const std::string& text) const { return std::ranges::count(SavedChat(), text) > 0; }

    const support::TempFolder data;
    const support::TempFolder resources;
};

/// Where the desktop's layout puts a lone reply, and the text field.
ui::Point PlaceOfTheReply() {
    // Plays the same story inside the test and asks its layout where the first reply is. The
    // result is used as a click position in the real window, so both must lay out the chat alike.
    support::Game game{support::Story(Interview)};
    game.Run(1s);
    return game.Find("PlayerChoiceWindow").Child(0).WorldRect().Center();
}

TEST_F(RealDesktop, IsPlayedByMouseAndKeyboardAndKeepsItsChatOverSigterm) {
    WriteStory(Interview);
    const ui::Point reply = PlaceOfTheReply();
    // Declared before the processes and so destroyed after them: the display outlasts each program
    // that draws on it.
    const support::VirtualDisplay display;
    std::string window;
    // A reply is saved at once, which is how the test learns that the game has got that far. The name is typed twice
    // over, in case that the field opens in the middle of the first time.
    const auto answerUntilSaved = [&](const std::string& text) {
        // One round does whatever the story may need next: it clicks where a reply would be,
        // allows a second for the save, then types the name. For "Later", an early round picks
        // Hello and enters Ada, and a following one picks Later. Input that comes at the wrong
        // stage only costs another round.
        return Eventually([&] {
            display.Click(window, reply.x, reply.y);
            if (Eventually([&] { return Saved(text); }, std::chrono::seconds{1})) return true;
            // xdotool's type command takes all the arguments after it as text, so Return has to
            // come from a second call. The ctrl+a before each typing selects what is in the field,
            // so that typing twice leaves Ada and not AdaAda.
            display.Xdotool({"windowfocus", "--sync", window, "key", "ctrl+a", "type", "Ada"});
            display.Xdotool({"key", "ctrl+a", "A", "d", "a", "Return"});
            return Saved(text);
        });
    };

    Process first{Command(), display.Variables()};
    window = display.WaitForWindow("Ozira");
    ASSERT_TRUE(answerUntilSaved("Later")) << first.Errors();
    // With the old save gone, the chat read after the exit must have been written after this
    // point. Without this step, an earlier save could hide that quitting saves nothing.
    std::filesystem::remove(SaveFile());
    EXPECT_EQ(first.Terminate(), 0) << first.Errors();
    EXPECT_THAT(SavedChat(), ElementsAre("Hello", "Ada", "Hi Ada", "Later"));

    // Runs on the same data folder, so it has to resume at the reply Back. The list expected below
    // holds the first four texts once each, which shows that the chat was loaded and not played
    // again.
    Process second{Command(), display.Variables()};
    window = display.WaitForWindow("Ozira");
    ASSERT_TRUE(answerUntilSaved("Back")) << second.Errors();
    EXPECT_EQ(second.Terminate(), 0) << second.Errors();
    EXPECT_THAT(SavedChat(), ElementsAre("Hello", "Ada", "Hi Ada", "Later", "Back"));
}

TEST_F(RealDesktop, AHangUpQuitsAsSigtermDoes) {
    // Closing the terminal that runs the game sends SIGHUP.
    WriteStory(Interview);
    const ui::Point reply = PlaceOfTheReply();
    const support::VirtualDisplay display;
    Process game{Command(), display.Variables()};
    const std::string window = display.WaitForWindow("Ozira");
    ASSERT_TRUE(Eventually([&] {
        display.Click(window, reply.x, reply.y);
        return Eventually([&] { return Saved("Hello"); }, std::chrono::seconds{1});
    })) << game.Errors();
    // As above, only a save written from here on can satisfy the check after the exit.
    std::filesystem::remove(SaveFile());

    kill(game.Id(), SIGHUP);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    // After Hello the story waits for a name that nobody types, so no other text can have joined
    // the chat.
    EXPECT_THAT(SavedChat(), ElementsAre("Hello"));
    EXPECT_THAT(engine::files::List(data.Path()), testing::Contains(testing::StartsWith("LogSaver_")));
}

TEST_F(RealDesktop, StartedWithNohupItOutlivesAHangUp) {
    WriteStory("blocks: {1-1: [{WaitTime: {waitHours: 1}}]}");
    const support::VirtualDisplay display;
    std::vector<std::string> command = Command();
    // nohup sets SIGHUP to be ignored and then replaces itself with the program. The process keeps
    // its id, so the signal below reaches the game and not a wrapper around it.
    command.insert(command.begin(), "nohup");
    Process game{command, display.Variables()};
    // The signal must not arrive while the program is still starting, or the test would say
    // nothing about how the running game treats it.
    display.WaitForWindow("Ozira");

    kill(game.Id(), SIGHUP);
    // That something does not happen cannot be polled for, so the game gets a full second in which
    // it could quit. SIGTERM must still end it afterwards.
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_EQ(game.Terminate(), 0) << game.Errors();
}

TEST_F(RealDesktop, TheMainStoryCannotBeShrunkUntilItsWordsAreTooSmallToRead) {
    WriteStory("blocks: {1-1: [{WaitTime: {waitHours: 1}}]}");
    const support::VirtualDisplay display;
    // A window's smallest size is only a hint on X11, and it is the window manager that enforces
    // it. Without one, the window could be made as small as asked.
    const Process windowManager{{"openbox", "--sm-disable"}, display.Variables()};
    // xdotool can report a number of desktops only once a window manager has announced it, so an
    // answer means that openbox is ready.
    ASSERT_TRUE(Eventually([&] { return display.Xdotool({"get_num_desktops"}) != ""; }));

    // The second story's texts keep their size, whatever the window's.
    for (const auto& [scene, smallest] : {std::pair{"GameScene", "800x800"}, {"DLCGameScene", "560x480"}}) {
        SCOPED_TRACE(scene);
        std::vector<std::string> command = Command();
        command.insert(command.end(), {"--scene", scene});
        Process game{command, display.Variables()};
        const std::string window = display.WaitForWindow("Ozira");
        std::string size;
        // Asks for 400x300, which is below both limits, and reads back what the window got. The
        // request is repeated on each try, because the first may come before the window's limit is
        // known.
        const auto shrunk = [&] {
            display.Xdotool({"windowsize", window, "400", "300"});
            Process geometry{{"xdotool", "getwindowgeometry", window}, display.Variables()};
            geometry.Wait();
            const std::string output = geometry.Output();
            std::smatch match;
            // If the output has no geometry in it, the whole output becomes the size, so that the
            // comparison after the loop prints it on failure.
            size = std::regex_search(output, match, std::regex{"Geometry: ([0-9]+x[0-9]+)"}) ? match[1].str() : output;
            return size == smallest;
        };
        EXPECT_TRUE(Eventually(shrunk, std::chrono::seconds{10}));
        EXPECT_EQ(size, smallest);
        EXPECT_EQ(game.Terminate(), 0) << game.Errors();
    }
}

/// How many tenths of a second of a recording (16-bit stereo at 44.1 kHz) can be heard.
int AudibleTenths(const std::string& recording) {
    // 44,100 frames a second make 4,410 in a tenth, and with two channels 8,820 samples, or 17,640
    // bytes.
    constexpr size_t SamplesInATenth = 2 * 4410;
    constexpr double AudibleLevel = 100;
    std::vector<std::int16_t> tenth(SamplesInATenth);
    const size_t bytes = tenth.size() * sizeof tenth[0];
    int audible = 0;
    // A tenth that is not complete at the end is left out, as the recording may still be growing
    // while it is read.
    for (size_t at = 0; at + bytes <= recording.size(); at += bytes) {
        std::memcpy(tenth.data(), recording.data() + at, bytes);
        double energy = 0;
        // The samples are widened to double before they are squared. The square of 32,767 is over
        // a thousand million, so a few loud ones would overflow an int.
        for (const double sample : tenth) energy += sample * sample;
        // Compares the root mean square with the level. A tenth in which every sample is 100 or
        // -100 comes to exactly 100 and does not count.
        if (std::sqrt(energy / SamplesInATenth) > AudibleLevel) ++audible;
    }
    return audible;
}

TEST_F(RealDesktop, PlaysItsMusic) {
    // Nobody speaks and the radio is off, so all that sounds is the music.
    WriteStory("blocks: {1-1: [{WaitTime: {waitHours: 1}}]}");
    const engine::Path mix = data / "mix.raw";
    // SDL's disk driver writes the mixed sound to a file instead of a sound card, and Qt's
    // offscreen platform needs no display. The test can so read what would have been heard.
    Process game{Command(),
                 {{"QT_QPA_PLATFORM", "offscreen"}, {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", mix}}};

    // Twenty tenths are two seconds of sound in all, which need not be in one piece. The file is
    // read anew on each try.
    EXPECT_TRUE(
        Eventually([&] { return std::filesystem::exists(mix) && AudibleTenths(support::ReadFile(mix)) >= 20; }));
    EXPECT_EQ(game.Terminate(), 0) << game.Errors();
}

TEST_F(RealDesktop, LeavesALogThatSaysWhatItRanOn) {
    WriteStory("blocks: {1-1: [{WaitTime: {waitHours: 1}}]}");
    const support::VirtualDisplay display;
    Process game{Command(), display.Variables()};
    display.WaitForWindow("Ozira");
    // The log is read only after a clean exit, when the program can add nothing more to it. If no
    // log is found, the text stays empty and the first check below fails.
    ASSERT_EQ(game.Terminate(), 0) << game.Errors();

    std::string log;
    for (const auto& file : std::filesystem::directory_iterator{data.Path()}) {
        if (file.path().filename().string().starts_with("LogSaver_")) log = support::ReadFile(file);
    }
    EXPECT_THAT(log, testing::ContainsRegex("Graphics API: Qt Quick [0-9.]+, software"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("GPU: Unknown")));
}

}  // namespace
