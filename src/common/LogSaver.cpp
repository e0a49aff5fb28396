/*
 * Gathers log entries in memory and writes them to one text file per run. On creation it removes
 * surplus files of earlier runs, stores a hardware header and then starts observing the log;
 * entries pass through `Append` to `Keep`, which shares the buffer with `Text` under a mutex.
 * Another component on the same object triggers `Save` on pause and on quitting, and each save
 * rewrites the whole file.
 */
#include "common/LogSaver.h"

#include <algorithm>
#include <charconv>

#include "engine/Files.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/SystemInfo.h"

namespace common {
namespace {

constexpr std::string_view FilePrefix = "LogSaver";
constexpr std::string_view FileExtension = ".txt";
constexpr std::size_t PageSize = 1 << 20;

/// The number in the name of a run's file; nothing for any other file.
std::optional<std::int64_t> TicksInName(std::string_view name) {
    // "LogSaver_638.txt" becomes "638.txt" and then "638", which gives 638.
    const auto underscore = name.find('_');
    if (!name.starts_with(FilePrefix) || underscore == std::string_view::npos) return std::nullopt;
    name.remove_prefix(underscore + 1);
    if (name.size() < FileExtension.size()) return std::nullopt;
    name.remove_suffix(FileExtension.size());

    std::int64_t ticks = 0;
    const char* const end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, ticks);
    // A number that overflows or has other characters after it, such as "12a", makes the file
    // count as none of ours, so it is never deleted.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return ticks;
}

std::string Header(const engine::SystemInfo& system) {
    std::string header = fmt::format("CPU: {} [{} cores]\n", system.processorType, system.processorCount);
    header += fmt::format("RAM: {} MB\n", system.systemMemoryMegabytes);
    header += fmt::format("Graphics API: {}\n", system.graphicsDeviceVersion);
    header += fmt::format("GPU: {}\n", system.graphicsDeviceName);
    header += fmt::format("VRAM: {}MB. Max texture size: {}px. Shader level: {}\n", system.graphicsMemoryMegabytes,
                          system.maxTextureSize, system.shaderLevel);
    header += fmt::format("Screen: {}x{}@{}Hz\n", system.screenWidth, system.screenHeight,
                          static_cast<int>(system.refreshRate));
    header += fmt::format("OS: {} [{}]\n\n", system.operatingSystem, engine::NameOf(system.deviceType));
    return header;
}

std::string_view LabelOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error: return "Error";
        case engine::LogLevel::Assert: return "Assert";
        case engine::LogLevel::Warning: return "Warning";
        case engine::LogLevel::Message: return "Log";
        case engine::LogLevel::Exception: return "Exception";
    }
    return {};
}

}  // namespace

void LogSaver::OnCreate() {
    engine::LogFailureOf([&] { ClearOldLogs(); });
    // Fixed once per run: it names the file, so every later save replaces the same one.
    awakeTicks = engine::Now().Ticks();
    // Must come before the observer is set, so that the header stands at the top of the file.
    Keep(Header(engine::Service<engine::SystemInfo>()));

    // Services can be looked up on the main thread only, and entries come from any.
    const engine::Clock& clock = engine::Service<engine::Clock>();
    observer.emplace([this, &clock](const engine::LogEntry& entry) { Append(entry, clock.Now()); });

    Host().KeepAcrossScenes();
    engine::Log("[LogSaver]: 启动日志保存器!");  // started
}

void LogSaver::Save() {
    // Logged before `Text()` is taken, so that the observer can still add this line to the file.
    engine::Log("[LogSaver]: 退出日志保存器!");  // leaving
    const auto name = fmt::format("{}_{}{}", FilePrefix, awakeTicks, FileExtension);
    engine::files::Write(engine::files::InDataFolder(name), Text());
}

void LogSaver::ClearOldLogs() const {
    const engine::Path& folder = engine::Service<engine::Folders>().persistentData;
    std::vector<std::pair<std::int64_t, std::string>> runs;
    for (const std::string& name : engine::files::List(folder)) {
        if (const auto ticks = TicksInName(name)) runs.emplace_back(*ticks, name);
    }

    // Newest first, as the ticks are compared before the names.
    std::ranges::sort(runs, std::greater{});
    // This run has no file yet, so one place is left for it: a `saveCount` of 16 keeps 15 earlier
    // files. Zero or less counts as 1 and keeps none of them.
    const auto earlierRunsKept = static_cast<std::size_t>(std::max(saveCount, 1) - 1);
    for (std::size_t i = earlierRunsKept; i < runs.size(); ++i) engine::files::Remove(folder / runs[i].second);
}

void LogSaver::Append(const engine::LogEntry& entry, DateTime time) {
    std::string text = fmt::format("{} [{}/{}/{} {}:{:02}]\n{}\n", LabelOf(entry.level), time.Year(), time.Month(),
                                   time.Day(), time.Hour(), time.Minute(), entry.text);
    // Ordinary messages go without a stack trace, which keeps the bulk of the file small.
    if (entry.level != engine::LogLevel::Message) text += entry.StackTrace() + "\n";
    text += "\n";
    Keep(text);
}

void LogSaver::Keep(std::string_view text) {
    // Nothing under this lock may log: the entry could come back here through `Append`, and the
    // mutex is not recursive.
    const std::scoped_lock guard{lock};
    // An entry is never split. One that does not fit starts a new page, and one longer than
    // `PageSize` gets a page that grows beyond it.
    if (buffer.empty() || buffer.back().size() + text.size() > PageSize) buffer.emplace_back().reserve(PageSize);
    buffer.back() += text;
}

std::string LogSaver::Text() const {
    const std::scoped_lock guard{lock};
    std::string whole;
    whole.reserve(buffer.size() * PageSize);
    for (const std::string& page : buffer) whole += page;
    return whole;
}

void LogPauseAndQuitSaver::OnPause(bool paused) {
    if (paused) SaveLog();
}

void LogPauseAndQuitSaver::OnQuit() {
    SaveLog();
}

void LogPauseAndQuitSaver::SaveLog() const {
    // An object without a `LogSaver` simply saves nothing.
    if (auto* saver = Host().Find<LogSaver>()) saver->Save();
}

}  // namespace common
