// ozira-drive: plays the game from a script on standard input, and answers each line with a line of JSON.

#include <charconv>
#include <cmath>
#include <iostream>

#include "app/DataFolder.h"
#include "engine/Json.h"
#include "engine/Text.h"
#include "support/GameScreen.h"
#include "support/LogWatch.h"
#include "support/OffScreen.h"
#include "support/RecordingNotifications.h"

namespace {

using engine::JsonWriter;
using support::Game;

// Perform and ReadSetup hold the commands and options themselves, so a change there needs one
// here.
constexpr auto Usage = R"(usage: ozira-drive --data-dir DIR [--resources DIR] [--platform desktop|phone] [--scene NAME]
                   [--language NAME] [--now "2027-03-01 10:00:00"] [--seed N]

Lines on standard input:
  run SECONDS [FPS]   frames N      pause         resume SECONDS   focus 0|1
  choose TEXT         type TEXT     click NAME    window KEY       search TEXT
  key LeftShift|RightAlt|Return     shot FILE     state            quit
)";

/// A JSON object whose fields a function writes.
struct Object {
    // What the function captures by reference has to live until the object is written.
    std::function<void(JsonWriter&)> write;

    void Fields(JsonWriter& field) const { write(field); }
};

template <class Number>
Number ParseAmount(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number, so "12x" is refused. Looking for the sign also stops
    // "-0", which compares equal to 0, and the last test stops "inf" and "nan", which from_chars
    // accepts for a double.
    if (error != std::errc{} || end != text.data() + text.size() || text.starts_with('-') || !std::isfinite(number)) {
        throw app::UsageError(fmt::format("\"{}\" is not a number from 0 up", text));
    }
    return number;
}

TimeSpan ParseSeconds(std::string_view text) {
    return TimeSpan::FromSeconds(ParseAmount<double>(text));
}

std::pair<std::string_view, std::string_view> SplitOffWord(std::string_view text) {
    const auto blank = text.find(' ');
    // Only the first blank splits: "choose Go on" gives "choose" and "Go on". A lone word gets an
    // empty rest.
    if (blank == std::string_view::npos) return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

support::GameSetup ReadSetup(app::CommandLine commandLine) {
    app::LaunchOptions options{.scene = "GameScene"};
    options.TakeFrom(commandLine);
    if (options.dataFolder.empty()) throw app::UsageError("--data-dir is needed");

    support::GameSetup setup{.scene = options.scene,
                             .language = options.language,
                             .dataFolder = options.dataFolder,
                             .resourceFolder = options.resourceFolder,
                             .showsIntro = true};
    // Without the option the setup keeps its default platform.
    if (commandLine.TakeChoice("--platform", {"desktop", "phone"}) == "phone") setup = setup.OnPhone();
    if (const auto seed = commandLine.TakeValue("--seed")) setup.seed = ParseAmount<std::uint64_t>(*seed);
    if (const auto now = commandLine.TakeValue("--now")) {
        const auto moment = DateTime::TryParse(*now);
        if (!moment) throw app::UsageError(fmt::format("\"{}\" is not a date", *now));
        setup.now = *moment;
    }
    // Comes after the last Take call; a new option has to be taken above this line.
    commandLine.Finish();
    return setup;
}

std::string IsoText(DateTime moment) {
    // The padding gives the same form as the usage text shows for --now, such as "2027-03-01
    // 10:00:00".
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", moment.Year(), moment.Month(), moment.Day(),
                       moment.Hour(), moment.Minute(), moment.Second());
}

void WriteChat(JsonWriter& field, const support::ChatView& chat, bool ofSecondStory) {
    std::vector<Object> messages;
    for (const support::Bubble& bubble : chat.messages) {
        // Capturing by reference is enough here, because `bubble` refers into `chat`, which
        // outlives the vector.
        messages.push_back({[&](JsonWriter& message) {
            message("source", bubble.source);
            if (ofSecondStory) message("character", bubble.character);
            // A bubble with an image reports the image alone, even if it has a text as well.
            bubble.image.empty() ? message("text", bubble.text) : message("image", bubble.image);
        }});
    }
    field("messages", messages);
    field("options", chat.options);
    field("input", chat.input);
    // For other scenes the chat ends here, so a reader must not expect the flags below.
    if (!ofSecondStory) return;
    field("unread", chat.unread);
    field("interact", chat.interact);
    field("pinned", chat.pinned);
    field("document", chat.document);
}

void WriteState(JsonWriter& field, const Game& game) {
    const std::string& scene = game.App().SceneName();
    field("now", IsoText(game.Now()));
    field("scene", scene);
    field("loaded", game.IsLoaded());
    field("windows", Object{[&](JsonWriter& window) {
              for (const auto& entry : game.Windows()) {
                  window(entry.first,
                         Object{[&](JsonWriter& chat) { WriteChat(chat, entry.second, scene == "DLCGameScene"); }});
              }
          }});
    field("variables", Object{[&](JsonWriter& variable) {
              for (const auto& entry : game.Variables()) {
                  // The writer gets each value in the type it is stored with, not as a text.
                  std::visit([&](const auto& value) { variable(entry.first, value); }, entry.second);
              }
          }});

    const auto [music, musicVolume] = game.Screen().Music();
    field("music", music);
    field("musicVolume", musicVolume);
    game.Screen().WriteOwnState(field);

    std::vector<Object> notifications;
    for (const platform::Notification& pending : game.Notifications().Pending()) {
        // Captured by value, unlike the bubbles: the list from Pending is a temporary that is gone
        // after the loop, but the functions run later, when the field is written.
        notifications.push_back({[pending](JsonWriter& notification) {
            notification("at", IsoText(pending.fireTime));
            notification("text", pending.text);
        }});
    }
    field("notifications", notifications);
    // The errors are read and not claimed, so they turn up again in each later state.
    field("errors", support::TestLog().Errors());
}

void Run(Game& game, std::string_view arguments) {
    const auto [seconds, rate] = SplitOffWord(arguments);
    // "run 2 30" plays two seconds at 30 frames a second, and "run 2" plays them at 120.
    const double framesPerSecond = rate.empty() ? 120 : ParseAmount<double>(rate);
    // ParseAmount lets 0 through, so it is stopped here.
    if (framesPerSecond == 0) throw app::UsageError("the frame rate must be above 0");
    game.Run(ParseSeconds(seconds), framesPerSecond);
}

ui::Robot::Key ParseKey(std::string_view name) {
    if (const auto key = engine::TryParseEnum<ui::Robot::Key>(name)) return *key;
    throw app::UsageError(fmt::format("unknown key \"{}\"", name));
}

bool ParseFlag(std::string_view text) {
    if (text != "0" && text != "1") throw app::UsageError("expected 0 or 1");
    return text == "1";
}

void Perform(Game& game, std::string_view line, JsonWriter& answer) {
    const auto [verb, argument] = SplitOffWord(line);
    if (verb == "run") return Run(game, argument);
    if (verb == "frames") return game.Frames(ParseAmount<int>(argument));
    if (verb == "choose") return game.Choose(argument);
    if (verb == "type") return game.Type(argument);
    if (verb == "click") return game.Click(argument);
    if (verb == "key") return game.Press(ParseKey(argument));
    if (verb == "window") return game.ShowWindow(argument);
    if (verb == "search") return game.Search(argument);
    if (verb == "focus") return game.SetFocus(ParseFlag(argument));
    if (verb == "pause") return game.Pause();
    if (verb == "resume") return game.ResumeAfter(ParseSeconds(argument));
    if (verb == "shot") return game.SaveScreenshot(argument);
    // The one command that adds fields to the answer; the others leave it at "ok" or an error.
    if (verb == "state") return WriteState(answer, game);
    if (verb == "quit") return game.Quit();
    // Answer catches this and reports it, so a mistyped command does not end the session.
    throw app::UsageError(fmt::format("unknown command \"{}\"", verb));
}

/// Prints "ok" and the fields that `act` writes or, if it throws, the error.
void Answer(const std::function<void(JsonWriter&)>& act) {
    // The command runs while its answer is being written: ToJson calls this function, which calls
    // `act` after the "ok" field.
    Object answer{[&](JsonWriter& field) {
        field("ok", true);
        act(field);
    }};
    std::string line;
    try {
        line = engine::ToJson(answer, JsonWriter::Layout::OneLine);
    } catch (const std::exception& failure) {
        // When `act` throws, ToJson returns nothing and the fields written so far are lost. The
        // answer is therefore written anew, and never mixes "ok" true with an error.
        answer.write = [&](JsonWriter& field) {
            field("ok", false);
            field("error", std::string{failure.what()});
        };
        line = engine::ToJson(answer, JsonWriter::Layout::OneLine);
    }
    // The flush matters: a caller on a pipe may wait for this answer before it sends the next
    // line.
    std::cout << line << std::endl;
}

void Drive(const support::GameSetup& setup) {
    // A script must not write over the saves of a game that runs on the same folder.
    const auto lock = app::DataFolderLock::Join(setup.dataFolder);
    // Locals end in reverse order, so the toolkit outlives the game declared below, and the
    // folder's lock is let go last.
    const support::ToolkitKeeper toolkit;
    const auto echo = engine::EchoProblemsToStandardError();
    // Errors from before the game is built are dropped, so they do not show up in its first state.
    support::TestLog().Clear();
    Game game{setup};
    // This first answer comes before a command is read and tells the caller that the game is
    // built. If building it throws, main reports that on standard error instead.
    Answer([](JsonWriter&) {});

    // The game is asked first, so once it has closed the loop ends without waiting for another
    // line. The end of the input ends it too.
    for (std::string line; game.IsOpen() && std::getline(std::cin, line);) {
        // A script with Windows line ends would otherwise carry the return into the argument, and
        // "focus 1" would be refused.
        if (line.ends_with('\r')) line.pop_back();
        Answer([&](JsonWriter& answer) { Perform(game, line, answer); });
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        app::CommandLine commandLine{argc, argv};
        if (commandLine.TakeFlag("--help")) {
            std::cout << Usage;
        } else {
            Drive(ReadSetup(commandLine));
        }
        return 0;
    } catch (const app::DataFolderError& failure) {
        // This type is caught ahead of the general one to get its own exit code, and no usage
        // text, since the trouble lies with the folder and not with the command line.
        std::cerr << "ozira-drive: " << failure.what() << '\n';
        return 1;
    } catch (const std::exception& failure) {
        std::cerr << "ozira-drive: " << failure.what() << "\n\n" << Usage;
        return 2;
    }
}
