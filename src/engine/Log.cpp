/*
 * Passes each log entry, on the logging thread, to the observers registered at that moment. One
 * mutex guards the list and stays held while observers run, so an observer that logs would lock it
 * twice.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex observersLock;
std::vector<const std::function<void(const LogEntry&)>*> observers;

}  // namespace

std::string LogEntry::StackTrace() const {
    return fmt::format("{} (at {}:{})", origin.function_name(), origin.file_name(), origin.line());
}

LogObserver::LogObserver(std::function<void(const LogEntry&)> onEntry) : onEntry(std::move(onEntry)) {
    const std::scoped_lock lock{observersLock};
    // The list points into the observer itself, so an observer must keep its address for life.
    observers.push_back(&this->onEntry);
}

LogObserver::~LogObserver() {
    // Waits for an entry being handed out, so the function is not running when it is destroyed.
    const std::scoped_lock lock{observersLock};
    std::erase(observers, &onEntry);
}

LogObserver EchoProblemsToStandardError() {
    return LogObserver{[](const LogEntry& entry) {
        if (entry.level == LogLevel::Message) return;
        const auto line = fmt::format("{}: {}\n", entry.level == LogLevel::Warning ? "warning" : "error", entry.text);
        std::fputs(line.c_str(), stderr);
    }};
}

void WriteLog(LogLevel level, std::string_view text, std::source_location origin) {
    const LogEntry entry{level, text, origin};
    // The entry only views the caller's text; an observer that keeps it must copy it.
    const std::scoped_lock lock{observersLock};
    for (const auto* observer : observers) (*observer)(entry);
}

void LogException(const std::exception& exception, std::source_location origin) {
    WriteLog(LogLevel::Exception, exception.what(), origin);
}

}  // namespace engine
