// Starting and waiting, measured on the real programs.

#include <fmt/format.h>
#include <unistd.h>

#include <sstream>
#include <thread>

#include "Figures.h"
#include "Stories.h"
#include "support/Process.h"
#include "support/Shipped.h"

namespace bench {
namespace {

using support::BuiltProgram;
using support::Process;

void Await(Process& process, const std::function<bool()>& condition) {
    while (!condition()) {
        if (!process.IsRunning()) throw std::runtime_error{"a program ended early: " + process.Errors()};
        std::this_thread::sleep_for(1ms);
    }
}

std::string ProcFile(const Process& process, std::string_view name) {
    return support::ReadFile(fmt::format("/proc/{}/{}", process.Id(), name));
}

double ResidentMegabytes(const Process& process) {
    std::istringstream pages{ProcFile(process, "statm")};
    double mapped = 0;
    double resident = 0;
    pages >> mapped >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double CpuSeconds(const Process& process) {
    constexpr int FieldsBeforeTimes = 11;
    const std::string status = ProcFile(process, "stat");
    std::istringstream fields{status.substr(status.rfind(')') + 1)};
    std::string skipped;
    for (int field = 0; field < FieldsBeforeTimes; ++field) fields >> skipped;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Each process's share of a core over the same 10 s.
std::vector<double> PercentsOfACore(const std::vector<const Process*>& processes) {
    std::vector<double> before;
    for (const Process* process : processes) before.push_back(CpuSeconds(*process));
    const double elapsed = SecondsFor([] { std::this_thread::sleep_for(10s); });
    std::vector<double> percents;
    for (size_t index = 0; index < processes.size(); ++index) {
        percents.push_back(100 * (CpuSeconds(*processes[index]) - before[index]) / elapsed);
    }
    return percents;
}

double PercentOfACore(const Process& process) {
    return PercentsOfACore({&process}).front();
}

/// A game that was quit with that many messages in its chat.
struct SavedGame {
    SavedGame(const support::GameSetup& setup, int messages) : scene(setup.scene), game(setup) {
        FillChat(game, messages);
        game.Quit();
    }

    /// Starts a fresh process, passes the intro in a few long frames and clicks into the chat, which lays it out.
    /// The process is killed, so the save stays as it is.
    double SecondsToStart() {
        const std::string click = scene == "GameScene" ? "click MessageWindow" : fmt::format("window {}", DlcWindow);
        const auto start = std::chrono::steady_clock::now();
        Process drive{{"bash", "-c", R"(exec "$@" < <(echo run 10 2; echo "$0"; sleep 60))", click,
                       BuiltProgram("ozira-drive"), "--data-dir", game.DataFolder(), "--resources",
                       game.ResourceFolder(), "--scene", scene, "--now", game.Now().ToString()}};
        Await(drive, [&] { return std::ranges::count(drive.Output(), '\n') == 3; });
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

        if (drive.Output().find("false") != std::string::npos) throw std::runtime_error{drive.Output()};
        megabytes = ResidentMegabytes(drive);
        return taken.count();
    }

    std::string scene;
    support::Game game;
    double megabytes = 0;
};

void CompareStarts(Figures& figures, support::GameSetup (*story)(int), double bound) {
    SavedGame few{story(Few), Few};
    SavedGame many{story(Many), Many};
    const auto median = MedianOf(15, {[&] { return many.SecondsToStart(); }, [&] { return few.SecondsToStart(); }});
    figures.Ratio("10,000 saved messages against 10", median[0], median[1], bound);
    figures.AtMost("more memory", many.megabytes - few.megabytes, "MB", 25);
}

const bool mainStart =
    Register("StartOfTheMainStory", [](Figures& figures) { CompareStarts(figures, LoopingStory, 1.5); });
const bool dlcStart =
    Register("StartOfTheSecondStory", [](Figures& figures) { CompareStarts(figures, LoopingDlcStory, 1.3); });

double SecondsToFirstFrame(const support::VirtualDisplay& display, const std::vector<std::string>& command) {
    support::Environment variables = display.Variables();
    variables["QT_LOGGING_RULES"] = "qt.scenegraph.time.renderloop=true";
    variables["QT_FORCE_STDERR_LOGGING"] = "1";
    std::optional<Process> program;
    return SecondsFor([&] {
        program.emplace(command, variables);
        Await(*program, [&] { return program->Errors().find("rendered") != std::string::npos; });
    });
}

/// What the game leaves in its data folder when it is asked to quit a few seconds into the shipped story.
void PlayFirstSeconds(const support::VirtualDisplay& display, const support::TempFolder& data) {
    Process game{{BuiltProgram("ozira"), "--data-dir", data.Path()}, display.Variables()};
    std::this_thread::sleep_for(3s);
    if (game.Terminate() != 0 || !std::filesystem::exists(data / "PlayerData.json")) {
        throw std::runtime_error{"the game kept no save: " + game.Errors()};
    }
}

/// From an empty data folder, or a copy of `saved`: each start has one of its own, made before the clock starts.
double SecondsToTheGamesFirstFrame(const support::VirtualDisplay& display, const support::TempFolder* saved) {
    const support::TempFolder data;
    if (saved) std::filesystem::copy(saved->Path(), data.Path(), std::filesystem::copy_options::recursive);
    return SecondsToFirstFrame(display, {BuiltProgram("ozira"), "--data-dir", data.Path()});
}

const bool firstFrame = Register("FirstFrame", [](Figures& figures) {
    const support::VirtualDisplay display;
    const support::TempFolder saved;
    PlayFirstSeconds(display, saved);
    const auto median = MedianOf(15, {[&] { return SecondsToTheGamesFirstFrame(display, nullptr); },
                                      [&] { return SecondsToTheGamesFirstFrame(display, &saved); },
                                      [&] { return SecondsToFirstFrame(display, {BuiltProgram("bare-window")}); }});
    figures.Ratio("a first start against a bare Qt Quick window", median[0], median[2], 2);
    figures.Ratio("a start with a save against a bare Qt Quick window", median[1], median[2], 2);
});

const bool waiting = Register("Waiting", [](Figures& figures) {
    const support::VirtualDisplay display;
    const support::VirtualDisplay floorDisplay;
    const support::TempFolder data;
    const Process game{{BuiltProgram("ozira"), "--data-dir", data.Path()}, display.Variables()};
    // What the toolkit and the system take for waking and drawing as often as the game, measured in the same moments.
    const Process floor{{BuiltProgram("bare-window"), "--wait-like-the-game"}, floorDisplay.Variables()};
    // By then the intro is over, and the shipped story waits for its first reply with the heart beating fast.
    std::this_thread::sleep_for(20s);
    // Several samples, so that their median is not decided by one busy moment of the machine.
    constexpr int Samples = 3;
    std::vector<double> gameSamples;
    std::vector<double> floorSamples;
    for (int sample = 0; sample < Samples; ++sample) {
        const std::vector<double> both = PercentsOfACore({&game, &floor});
        gameSamples.push_back(both[0]);
        floorSamples.push_back(both[1]);
    }
    figures.AtMost(
        fmt::format("processor, with cardiogram and music, median of 10 s samples {:.1f}", fmt::join(gameSamples, " ")),
        Median(gameSamples), "% of a core", 2);
    figures.Shows(fmt::format("beside it, a bare Qt Quick window waking 120 times a second and changing a picture of "
                              "the cardiogram's size 24 times, median of {:.1f}",
                              fmt::join(floorSamples, " ")),
                  Median(floorSamples), "% of a core");
    figures.AtMost("memory", ResidentMegabytes(game), "MB", 130);
});

const bool minimized = Register("MinimizedPhone", [](Figures& figures) {
    const support::VirtualDisplay display;
    const support::TempFolder data;
    const Process windowManager{{"openbox"}, display.Variables()};
    std::this_thread::sleep_for(1s);
    const Process game{{BuiltProgram("ozira-phone"), "--data-dir", data.Path(), "--scene", "GameScene"},
                       display.Variables()};
    const std::string window = display.WaitForWindow("Ozira");
    std::this_thread::sleep_for(2s);
    display.Xdotool({"windowminimize", "--sync", window});
    std::this_thread::sleep_for(2s);
    figures.AtMost("processor", PercentOfACore(game), "% of a core", 0.5);
});

}  // namespace
}  // namespace bench
