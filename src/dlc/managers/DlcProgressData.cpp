/*
 * Checks a progress record before play starts from it, and turns its saved parallel lists into
 * tables that can be looked up by key. `WhyNotLoadable` runs the `RequireLoadable` checks, which
 * throw on the first broken rule, and hands back the message as text. The `ToDic` methods share
 * `Pair`, which applies the same key rules as those checks. `Window` and `FindWindow` search the
 * key list and use the position found there as the index of the entry, so both lists must grow and
 * shrink together.
 */
#include "dlc/managers/DlcProgressData.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/Json.h"
#include "engine/Log.h"

namespace dlc {
namespace {

using Keys = std::vector<std::string>;

/// How the log names a saved map and its two lists.
struct MapNames {
    std::string_view map;
    std::string_view keys;
    std::string_view values;
};

constexpr MapNames WindowNames{"DlcChartDataDic", "dlcWindowKey", "dlcEveryChartData"};
constexpr MapNames DeadFlagNames{"WindowKeyIsDeadDic", "windowKey", "isDead"};
constexpr MapNames NoteNames{"CharacterNoteDic", "characterKeys", "notes"};

void Require(bool holds, const std::string& problem) {
    if (!holds) throw std::invalid_argument(problem);
}

// Surplus values pass and only a surplus key fails: two keys with three values are accepted, three
// keys with two values throw. This keeps the indexing in `Pair` within range.
void RequirePairs(const Keys& keys, std::size_t valueCount, const MapNames& names) {
    Require(keys.size() <= valueCount, fmt::format("{} has a key without a value", names.map));
    Require(std::set(keys.begin(), keys.end()).size() == keys.size(), fmt::format("{} repeats a key", names.map));
}

void WarnOfUnequalLists(const Keys& keys, std::size_t valueCount, const MapNames& names) {
    if (keys.size() != valueCount) engine::LogWarning("{}与{}大小不匹配", names.keys, names.values);
}

template <class T>
WindowTable<T> Pair(const Keys& keys, const std::vector<T>& values, const MapNames& names) {
    // The warning comes before the check that may throw, so the log names both lists even when the
    // record is refused.
    WarnOfUnequalLists(keys, values.size(), names);
    if (keys.empty()) engine::LogWarning("{}大小为0", names.map);  // it is empty
    RequirePairs(keys, values.size(), names);

    WindowTable<T> table;
    for (std::size_t i = 0; i < keys.size(); ++i) table[keys[i]] = values[i];
    return table;
}

void RequireLoadable(const DlcEveryChartData& window) {
    // The parsed dates are dropped; both calls serve only as a test of the text.
    DateTime::Parse(window.commandToContinueTime);
    DateTime::Parse(window.latestMsgSentTime);
    // -1 is the index of an entry that has had no position yet, so it must stay loadable.
    Require(window.commandIndex >= -1, "a command index is below -1");
    if (!window.messageRecord) return;
    for (const DlcMessageData& message : window.messageRecord->Messages()) {
        const bool isKnown = engine::IsMember(message.messageType) && engine::IsMember(message.messageSource);
        if (!isKnown) throw std::invalid_argument("a message is of an unknown type or source");
    }
}

void RequireLoadable(const DlcProgressData& progress) {
    const auto& [windowKeys, windows] = progress.dlcChartDataDic;
    // Stricter than `RequirePairs`, because `Window` appends to both lists. With one key and two
    // entries, a new key would get index 1 while its entry got index 2, and later lookups would
    // return the wrong entry.
    Require(windowKeys.size() == windows.size(), "the windows and their keys differ in number");
    RequirePairs(windowKeys, windows.size(), WindowNames);
    for (const std::string& key : windowKeys) {
        // Flowchart names hold the key between underscores, so a key with its own underscore would
        // blur where it ends.
        Require(key.find('_') == key.npos, "no flowchart can be named for the window " + key);
    }
    RequirePairs(progress.windowKeyIsDeadDic.windowKey, progress.windowKeyIsDeadDic.isDead.size(), DeadFlagNames);
    RequirePairs(progress.characterNoteDic.characterKeys, progress.characterNoteDic.notes.size(), NoteNames);
    const std::string nonFinite = engine::NonFiniteKey(progress);
    Require(nonFinite.empty(), nonFinite + " is not a finite number");

    DateTime::Parse(progress.latestSaveTime);
    progress.variableArrayTable.ToDicTable();
    for (const DlcEveryChartData& window : windows) RequireLoadable(window);
    for (const SetVariableDelayInfo& change : progress.delayedVariableChanges) {
        change.GetValue();
        change.Due();
    }
}

}  // namespace

void DlcEveryChartData::SetPosition(const common::FlowchartPosInfo& position) {
    flowchartPrefabName = position.flowchartName;
    blockName = position.blockName;
    commandIndex = position.commandIndex;
}

WindowTable<DlcEveryChartData*> DlcChartDataDic::ToDic() {
    std::vector<DlcEveryChartData*> entries;
    // The pointers lead into `dlcChartData` itself, so they last only until that list grows, as it
    // does when `Window` meets a new key.
    for (DlcEveryChartData& entry : dlcChartData) entries.push_back(&entry);
    return Pair(dlcWindowKey, entries, WindowNames);
}

int DlcChartDataDic::Count() const {
    WarnOfUnequalLists(dlcWindowKey, dlcChartData.size(), WindowNames);
    return static_cast<int>(dlcWindowKey.size());
}

WindowTable<bool> WindowKeyIsDeadDic::ToDic() const {
    return Pair(windowKey, isDead, DeadFlagNames);
}

WindowTable<std::string> CharacterNoteDic::ToDic() const {
    return Pair(characterKeys, notes, NoteNames);
}

std::string DlcProgressData::WhyNotLoadable() const {
    try {
        RequireLoadable(*this);
        return {};
    } catch (const std::invalid_argument& problem) {
        return problem.what();
    }
}

DlcEveryChartData& DlcProgressData::Window(std::string_view windowKey) {
    // Casting away const is sound because this method is not const itself. The reference returned
    // may dangle once a later call appends another window.
    if (const DlcEveryChartData* known = FindWindow(windowKey)) return const_cast<DlcEveryChartData&>(*known);
    dlcChartDataDic.dlcWindowKey.emplace_back(windowKey);
    return dlcChartDataDic.dlcChartData.emplace_back();
}

const DlcEveryChartData* DlcProgressData::FindWindow(std::string_view windowKey) const {
    const auto& [keys, windows] = dlcChartDataDic;
    const auto key = std::ranges::find(keys, windowKey);
    return key == keys.end() ? nullptr : &windows.at(static_cast<std::size_t>(key - keys.begin()));
}

bool DlcProgressData::ContinueTimeIsLegal(std::string_view windowKey) const {
    const DlcEveryChartData* window = FindWindow(windowKey);
    // Only the largest date counts as no deadline; the smallest, left by a story that ran out,
    // gives true.
    return window && DateTime::Parse(window->commandToContinueTime) != DateTime::Max();
}

bool DlcProgressData::TryClearDataWithoutKeeping() {
    // With no key left, `IsValid` turns false.
    dlcChartDataDic.Clear();
    variableArrayTable.ClearWithoutKeepingData();
    delayedVariableChanges.clear();
    latestSaveTime.clear();
    bgMusicId.clear();
    hasGameOver = false;
    return dlcChartDataDic.Count() == 0;
}

}  // namespace dlc
