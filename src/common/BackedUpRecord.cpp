/*
 * Keeps one verdict per record file for the length of the run, filed under the file's load path
 * together with its stamp at the time. A verdict is given back only while that stamp still
 * matches, so a file changed since then has to be judged anew.
 */
#include "common/BackedUpRecord.h"

#include <map>

#include "engine/Log.h"
#include "engine/Services.h"

namespace common::verdicts {
namespace {

struct Verdict {
    engine::files::Stamp stamp;
    bool usable = false;
};

struct Verdicts : std::map<engine::Path, Verdict> {};

}  // namespace

void Remember(std::string_view fileName, bool usable) {
    const engine::Path file = JsonTool::LoadPath(fileName);
    if (const auto stamp = engine::files::StampOf(file)) engine::Service<Verdicts>()[file] = {*stamp, usable};
}

std::optional<bool> Recall(std::string_view fileName) {
    const engine::Path file = JsonTool::LoadPath(fileName);
    const auto& known = engine::Service<Verdicts>();
    const auto verdict = known.find(file);
    // A file that no longer has a stamp yields an empty optional, which equals no stored stamp, so
    // its old verdict is not used.
    if (verdict == known.end() || verdict->second.stamp != engine::files::StampOf(file)) return std::nullopt;
    return verdict->second.usable;
}

void ReportUnloadable(std::string_view fileName, std::string_view reason) {
    engine::LogError("{} cannot be loaded and is passed over: {}", JsonTool::LoadPath(fileName).string(), reason);
}

void ReportChoicesSetToDefaults(std::string_view fileName) {
    engine::LogWarning("Nothing better being left, {} is loaded with its choices out of range at their defaults",
                       JsonTool::LoadPath(fileName).string());
}

}  // namespace common::verdicts
