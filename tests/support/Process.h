#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace support {

/// Variables that are added to the test's own environment.
using Environment = std::map<std::string, std::string>;

/// Asks again and again, in real time, and answers whether the condition came true within the limit.
bool Eventually(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds{60});

/// A real program, running beside the test. It is ended, with all that it started, at the latest with this object.
class Process {
public:
    explicit Process(const std::vector<std::string>& command, const Environment& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return id; }
    bool IsRunning();
    /// The exit code, or 128 plus the signal that killed it; -1 when it does not end within the limit.
    int Wait(std::chrono::seconds limit = std::chrono::seconds{60});
    /// Sends SIGTERM and waits.
    int Terminate();

    /// What it has written so far.
    std::string Output() const { return ReadFile(folder / "out"); }
    std::string Errors() const { return ReadFile(folder / "err"); }

private:
    TempFolder folder;
    pid_t id = 0;
    std::optional<int> exitCode;
};

/// An X server of its own, 1920 x 1080, with no window manager.
class VirtualDisplay {
public:
    VirtualDisplay();

    /// What makes a program show on this display, without sound.
    Environment Variables() const;
    /// Runs xdotool with these arguments, and gives the first line of its output.
    std::string Xdotool(std::vector<std::string> arguments) const;
    /// Waits for a visible window whose title contains `title`, and gives its id.
    std::string WaitForWindow(const std::string& title) const;
    void Click(const std::string& window, float x, float y) const;

private:
    Process server;
    std::string name;
};

}  // namespace support
