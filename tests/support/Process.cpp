/*
 * Runs real programs beside a test, and a private X server to show them on. A Process sends its
 * program's output to files in a temporary folder, which can be read while the program runs.
 * IsRunning is the one place that collects the exit code; waiting and ending poll it.
 * VirtualDisplay keeps Xvfb as such a Process and starts a short xdotool for each search or click.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>
#include <thread>

namespace support {
namespace {

constexpr std::chrono::milliseconds PollInterval{20};
constexpr std::chrono::seconds TimeToEnd{5};

std::vector<std::string> Merged(const Environment& added) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // An inherited variable that is also in `added` is left out, so no name occurs twice: with
        // DISPLAY added, an inherited "DISPLAY=:0" is dropped.
        if (!added.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [name, value] : added) entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    // The spawn call finds the end of the array by this null. The other pointers lead into
    // `texts`, which must outlive them unchanged.
    pointers.push_back(nullptr);
    return pointers;
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is asked before the clock, so it gets at least one try even with a limit of
    // zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

Process::Process(const std::vector<std::string>& command, const Environment& environment) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder / "err").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The group attribute is left at 0, which puts the child into a new group numbered like its
    // own id. The destructor's signals rely on that.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    std::vector<std::string> arguments = command;
    std::vector<std::string> variables = Merged(environment);
    const int error = posix_spawnp(&id, command.front().c_str(), &files, &attributes, Pointers(arguments).data(),
                                   Pointers(variables).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    // The error comes as the return value, not in errno. After this throw the destructor does not
    // run, so nothing is signalled for a child that never started.
    if (error != 0) throw std::system_error{error, std::generic_category(), "cannot start " + command.front()};
}

Process::~Process() {
    if (!IsRunning()) return;
    // A negative id addresses the whole group, so helpers that the program started get the signal
    // too.
    kill(-id, SIGTERM);
    if (Wait(TimeToEnd) >= 0) return;
    kill(-id, SIGKILL);
    Wait();
}

bool Process::IsRunning() {
    int status = 0;
    // A child can be collected only once, so the result is kept and waitpid is not asked again.
    if (!exitCode && waitpid(id, &status, WNOHANG) == id) {
        // A program killed by SIGKILL, signal 9, gives 137.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !exitCode;
}

int Process::Wait(std::chrono::seconds limit) {
    Eventually([this] { return !IsRunning(); }, limit);
    return exitCode.value_or(-1);
}

int Process::Terminate() {
    // A child that has not been collected still owns its id, so the signal cannot reach a
    // stranger.
    if (IsRunning()) kill(id, SIGTERM);
    return Wait();
}

// The server picks a free display and prints its number once it is ready.
VirtualDisplay::VirtualDisplay()
    : server(
          {"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"}) {
    // The line end shows that the number is complete; without it, "1" might be the start of "12".
    if (!Eventually([this] { return server.Output().ends_with('\n'); })) {
        throw std::runtime_error{"Xvfb did not start: " + server.Errors()};
    }
    name = ":" + FirstLine(server.Output());
}

Environment VirtualDisplay::Variables() const {
    return {{"DISPLAY", name}, {"QT_QPA_PLATFORM", "xcb"}, {"QT_SCALE_FACTOR", "1"}, {"SDL_AUDIODRIVER", "dummy"}};
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool{arguments, Variables()};
    tool.Wait();
    return FirstLine(tool.Output());
}

std::string VirtualDisplay::WaitForWindow(const std::string& title) const {
    std::string window;
    const auto appeared = [&] {
        window = Xdotool({"search", "--onlyvisible", "--name", title});
        return !window.empty();
    };
    if (!Eventually(appeared)) throw std::runtime_error{"no window is titled " + title};
    return window;
}

void VirtualDisplay::Click(const std::string& window, float x, float y) const {
    const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
    Xdotool({"mousemove", "--window", window, whole(x), whole(y), "click", "1"});
}

}  // namespace support
