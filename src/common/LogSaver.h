#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Log.h"

namespace common {

/// Collects all that is logged in this run, on any thread, for the run's log file. It outlives scenes.
class LogSaver final : public engine::Component {
public:
    void Fields(auto& field) { field("saveCount", saveCount); }

    /// Writes the file anew with everything so far. Throws when it cannot; nothing is lost for the next try.
    void Save();

    /// How many runs keep their file, this one included.
    int saveCount = 16;

private:
    void OnCreate() override;
    void ClearOldLogs() const;
    void Append(const engine::LogEntry& entry, DateTime time);
    void Keep(std::string_view text);
    std::string Text() const;

    std::int64_t awakeTicks = 0;
    mutable std::mutex lock;
    /// In pages, so that the many lines of a long catch-up never make it move what it holds.
    std::vector<std::string> buffer;
    std::optional<engine::LogObserver> observer;  // last, so that it stops before the buffer goes
};

/// Has the `LogSaver` of its object write at every pause and on quitting.
class LogPauseAndQuitSaver final : public engine::Component {
private:
    void OnPause(bool paused) override;
    void OnQuit() override;
    void SaveLog() const;
};

}  // namespace common
