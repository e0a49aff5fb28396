/*
 * Gathers log entries through an observer and answers questions about them. The callback and the
 * methods take the same lock, so entries may arrive on another thread during a query.
 */
#include "support/LogWatch.h"

#include <algorithm>

#include "engine/Text.h"

namespace support {

// The observer is the last member, so it starts after the lock and the list exist and ends before
// they do.
LogWatch::LogWatch()
    : observer([this](const engine::LogEntry& entry) {
          const std::scoped_lock held{lock};
          lines.push_back({entry.level, std::string{entry.text}});
      }) {}

std::vector<std::string> LogWatch::Errors() const {
    const std::scoped_lock held{lock};
    std::vector<std::string> errors;
    for (const Line& line : lines) {
        if (line.IsError()) errors.push_back(line.text);
    }
    return errors;
}

int LogWatch::TakeErrors(std::string_view part) {
    const std::scoped_lock held{lock};
    // A warning with the same text is not erased and still counts for Count.
    const auto matches = [&](const Line& line) { return line.IsError() && engine::Contains(line.text, part); };
    return static_cast<int>(std::erase_if(lines, matches));
}

int LogWatch::Count(engine::LogLevel level, std::string_view part) const {
    const std::scoped_lock held{lock};
    const auto matches = [&](const Line& line) { return line.level == level && engine::Contains(line.text, part); };
    return static_cast<int>(std::ranges::count_if(lines, matches));
}

void LogWatch::Clear() {
    const std::scoped_lock held{lock};
    lines.clear();
}

LogWatch& TestLog() {
    static LogWatch log;
    return log;
}

}  // namespace support
