#pragma once

#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/Format.h"

namespace engine {

enum class LogLevel { Error, Assert, Warning, Message, Exception };

struct LogEntry {
    LogLevel level;
    std::string_view text;
    std::source_location origin;

    /// Where the entry was logged: the function, the file and the line.
    std::string StackTrace() const;
};

/// Hands every entry to a function for as long as it exists. The function runs on the thread that logged, one call
/// at a time, and must not log.
class LogObserver {
public:
    explicit LogObserver(std::function<void(const LogEntry&)> onEntry);
    ~LogObserver();
    LogObserver(const LogObserver&) = delete;
    LogObserver& operator=(const LogObserver&) = delete;

private:
    std::function<void(const LogEntry&)> onEntry;
};

/// An observer that copies warnings and errors to standard error.
LogObserver EchoProblemsToStandardError();

/// Logs a finished text. Like all that follows, it may be called from any thread.
void WriteLog(LogLevel level, std::string_view text, std::source_location origin = std::source_location::current());

/// A format string that knows where it was written.
template <class... Args>
struct LocatedFormat {
    consteval LocatedFormat(const char* text, std::source_location origin = std::source_location::current())
        : text(text), origin(origin) {}

    fmt::format_string<const Args&...> text;
    std::source_location origin;
};

template <class... Args>
using LogFormat = LocatedFormat<std::type_identity_t<Args>...>;

template <class... Args>
void Log(LogFormat<Args...> format, const Args&... args) {
    WriteLog(LogLevel::Message, fmt::format(format.text, args...), format.origin);
}

template <class... Args>
void LogWarning(LogFormat<Args...> format, const Args&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format.text, args...), format.origin);
}

template <class... Args>
void LogError(LogFormat<Args...> format, const Args&... args) {
    WriteLog(LogLevel::Error, fmt::format(format.text, args...), format.origin);
}

void LogException(const std::exception& exception, std::source_location origin = std::source_location::current());

/// Runs `action`; an exception that leaves it is logged and goes no further.
template <class Action>
void LogFailureOf(Action&& action, std::source_location origin = std::source_location::current()) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& exception) {
        LogException(exception, origin);
    }
}

}  // namespace engine
