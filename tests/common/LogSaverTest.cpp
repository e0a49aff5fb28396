/*
 * Checks the text file that a run's log is saved to: when it is rewritten, which files of earlier
 * runs survive, and whether entries from a second thread stay whole. The fixture owns a sandboxed
 * application; a test calls Start() to attach the savers, then logs something and reads the
 * outcome back through File(). Pausing and quitting are driven through the application, while the
 * threaded test calls Save() directly.
 */
#include "common/LogSaver.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/Text.h"
#include "support/Sandbox.h"

namespace common {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class RunLog : public testing::Test {
protected:
    LogSaver& Start() {
        auto& object = sandbox.app.AddObject("Log");
        object.Add<LogPauseAndQuitSaver>();
        return object.Add<LogSaver>();
    }

    std::string File() const {
        // The name carries the ticks of the run's start, not of the last write, so it stays the
        // same after a test advances the clock.
        return support::ReadFile(sandbox.data / fmt::format("LogSaver_{}.txt", support::DefaultStart.Ticks()));
    }

    support::Sandbox sandbox;
};

TEST_F(RunLog, IsWrittenAnewAtEveryPauseAndOnQuitting) {
    Start();
    engine::Log("plain");
    sandbox.app.SetPaused(true);
    EXPECT_THAT(File(), testing::StartsWith("CPU: "));
    EXPECT_THAT(File(),
                HasSubstr("]\n\nLog [2027/3/1 10:00]\n[LogSaver]: 启动日志保存器!\n\nLog [2027/3/1 10:00]\nplain\n\n"));

    sandbox.app.SetPaused(false);
    sandbox.clock.Advance(5min);
    engine::LogWarning("careful");
    sandbox.app.Quit();
    // The earlier "plain" entry is still expected, so the second write holds the whole log and not
    // just what is new. The warning has one line more than a plain entry, naming this source file.
    EXPECT_THAT(File(),
                ContainsRegex("plain.*Warning \\[2027/3/1 10:05\\]\ncareful\n[^\n]*LogSaverTest.cpp[^\n]*\n\n"));
    // Quitting overwrote the file from the pause instead of adding a second one.
    EXPECT_EQ(engine::files::List(sandbox.data.Path()).size(), 1u);
}

TEST_F(RunLog, KeepsTheNewestFifteenEarlierRunsAndAllOtherFiles) {
    const auto exists = [&](const std::string& name) { return engine::files::Exists(sandbox.data / name); };
    // Near misses of the name pattern: no number, no digits, a letter after the digits, no
    // extension, another prefix.
    const std::string strangers[] = {"LogSaver.txt", "LogSaver_x.txt", "LogSaver_1x.txt", "LogSaver_", "Other_1.txt"};
    for (const auto& name : strangers) support::WriteFile(sandbox.data / name, "");
    for (int run = 1; run <= 20; ++run) support::WriteFile(sandbox.data / fmt::format("LogSaver_{}.txt", run), "");

    Start();
    // Runs 6 to 20 are the fifteen that stay. The numbers have to be compared as numbers: in text
    // order 1 and 10 to 13 would go instead.
    for (int run = 1; run <= 20; ++run) EXPECT_EQ(exists(fmt::format("LogSaver_{}.txt", run)), run > 5) << run;
    for (const auto& name : strangers) EXPECT_TRUE(exists(name)) << name;
}

TEST_F(RunLog, EntriesFromAnotherThreadArriveWhole) {
    LogSaver& saver = Start();
    std::thread worker{[] {
        for (int i = 0; i < 500; ++i) engine::Log("from the worker");
    }};
    // These saves overlap with the worker's logging; the one after join() is sure to see its last
    // entry.
    for (int i = 0; i < 3; ++i) saver.Save();
    worker.join();
    saver.Save();
    // Splitting at 500 intact entries gives 501 pieces. An entry torn by another would not match
    // and would lower the count.
    EXPECT_EQ(engine::Split(File(), "Log [2027/3/1 10:00]\nfrom the worker\n\n").size(), 501u);
}

}  // namespace
}  // namespace common
