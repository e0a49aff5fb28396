#pragma once

#include <mutex>
#include <vector>

#include "engine/Log.h"

namespace support {

/// Keeps what is logged while it exists.
class LogWatch {
public:
    LogWatch();

    /// The texts logged at error or exception level that no `TakeErrors` has claimed.
    std::vector<std::string> Errors() const;
    /// Claims the errors that contain `part`, and tells how many there were.
    int TakeErrors(std::string_view part);
    /// How many entries of that level contain `part`.
    int Count(engine::LogLevel level, std::string_view part) const;
    void Clear();

private:
    struct Line {
        engine::LogLevel level;
        std::string text;

        bool IsError() const { return level != engine::LogLevel::Message && level != engine::LogLevel::Warning; }
    };

    mutable std::mutex lock;
    std::vector<Line> lines;
    engine::LogObserver observer;
};

/// The log of the running test. An error that is still in it when the test ends fails the test.
LogWatch& TestLog();

/// Claims the expected errors: `EXPECT_TRUE(TookError("no such block"))`. An empty text claims all.
inline bool TookError(std::string_view part) {
    return TestLog().TakeErrors(part) > 0;
}

inline bool Warned(std::string_view part) {
    return TestLog().Count(engine::LogLevel::Warning, part) > 0;
}

inline bool Logged(std::string_view part) {
    return TestLog().Count(engine::LogLevel::Message, part) > 0;
}

}  // namespace support
