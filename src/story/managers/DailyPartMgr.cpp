/*
 * Slips short flowcharts, the inserts, into the daily story while it waits for a clock time. In
 * live play OnUpdate looks for one at intervals and DoCheckDailyInsert switches to it; during a
 * load LoadTryCheckDailyInsert only hands it out. Both rely on TakeDueInsert, which changes the
 * state as it picks: it marks the flowchart's name as used, keeps the present position and sets
 * isInDailyInsert. ExitDailyInsert goes back to that position, so whoever takes an insert has to
 * see that it runs.
 */
#include "story/managers/DailyPartMgr.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/GameMgr.h"
#include "story/managers/PlayerData.h"
#include "story/managers/PlayerInteractMgr.h"
#include "story/managers/TimeMgr.h"

namespace story {
namespace {

using common::FlowchartPosInfo;
using common::SingleDailyInsertConfig;

// Passed to SwitchTo both on the way into an insert and on the way back.
constexpr int InsertSwitchFrames = 1;

/// A window does not wrap around midnight or New Year, and one with a date that this year lacks stays shut.
bool IsOpen(const SingleDailyInsertConfig& window, DateTime now) {
    try {
        // Both ranges must hold, ends included. With dates from 1 to 7 May and times from 20:00 to
        // 22:00, 3 May at 21:00 is open and 3 May at 23:00 is shut.
        return window.minDateTime.ToDateTime() <= now && now <= window.maxDateTime.ToDateTime() &&
               window.minMomentTime.ToDateTime() <= now && now <= window.maxMomentTime.ToDateTime();
    } catch (const std::out_of_range&) {
        return false;
    }
}

/// An insert that was missed begins when its window opened today, but not before the latest message.
DateTime StartOf(const SingleDailyInsertConfig& window) {
    // For a window that opened at 20:00, a latest message at 20:30 gives 20:30, and one at 19:00
    // gives 20:00.
    return std::max(window.minMomentTime.ToDateTime(), TimeMgr::instance->LatestMsgSentTime());
}

}  // namespace

DailyPartMgr::DailyPartMgr() {
    using common::DailyInsertConfigs;
    // If loading fails, dailyInsertConfigs stays null, which TakeDueInsert tests for.
    engine::LogFailureOf(
        [this] { dailyInsertConfigs = engine::LoadResource<DailyInsertConfigs>(DailyInsertConfigs::ResourcePath); });
}

void DailyPartMgr::SetNeedNewDayMark(std::string command, DateTime date) {
    needNewDayMarkCommand = std::move(command);
    needNewDayMarkDate = date;
}

void DailyPartMgr::StartDailyPart() {
    MarkDailyPartStarted();
    FlowchartMgr::instance->InterruptToLoadNewFlowchart(DefaultFirstDailyFlowchartName, DefaultFirstDailyFlowchartName);
}

void DailyPartMgr::MarkDailyPartStarted() {
    dailyIsUndergoing = true;
    isDailyWaiting = false;
    FlowchartMgr::instance->SetGameHasOver(true);
    PlayerInteractMgr::instance->ToggleWarningAni(false);
}

void DailyPartMgr::OnUpdate() {
    if (!GameMgr::IsLoadOver() || !dailyIsUndergoing || !isDailyWaiting || isInDailyInsert) return;
    // The frame that fills the timer returns too: with frames of 0.5 s, ten add up to 5 s and the
    // eleventh checks. Outside a wait the timer keeps its value.
    if (checkInsertTimer < CheckInsertInterval) {
        checkInsertTimer += engine::DeltaTime();
        return;
    }
    checkInsertTimer = TimeSpan::Zero();
    DoCheckDailyInsert();
}

bool DailyPartMgr::DoCheckDailyInsert() {
    const SingleDailyInsertConfig* insert = TakeDueInsert();
    if (!insert) return false;
    TimeMgr::instance->AdvanceStoryTimeTo(StartOf(*insert));
    FlowchartMgr::instance->SwitchTo(FlowchartPosInfo::StartOf(insert->flowchartName), InsertSwitchFrames);
    return true;
}

std::optional<DailyPartMgr::LoadedInsert> DailyPartMgr::LoadTryCheckDailyInsert() {
    const SingleDailyInsertConfig* insert = TakeDueInsert();
    if (!insert) return std::nullopt;
    return LoadedInsert{FlowchartMgr::instance->LoadCommand(FlowchartPosInfo::StartOf(insert->flowchartName)),
                        StartOf(*insert)};
}

/// Finds the first insert that is due and can run, and notes that the story is in it.
const SingleDailyInsertConfig* DailyPartMgr::TakeDueInsert() {
    if (!dailyInsertConfigs || !dailyIsUndergoing || isInDailyInsert) return nullptr;
    auto& flowchartMgr = *FlowchartMgr::instance;
    const DateTime now = engine::Now();

    for (const SingleDailyInsertConfig& config : dailyInsertConfigs->configs) {
        if (!IsOpen(config, now) || std::ranges::count(hasTriggeredDailyInserts, config.flowchartName) > 0) continue;
        // Noted before CanRun is asked, so an insert that cannot run is passed over once and not
        // tried again at each check.
        hasTriggeredDailyInserts.push_back(config.flowchartName);
        if (!flowchartMgr.CanRun(FlowchartPosInfo::StartOf(config.flowchartName))) continue;

        // Must be taken before the caller switches, or the way back would lead into the insert
        // itself.
        savedDailyFlowchartPos = flowchartMgr.GetNowFlowchartPosInfo();
        isInDailyInsert = true;
        isDailyWaiting = false;
        return &config;
    }
    return nullptr;
}

void DailyPartMgr::ExitDailyInsert() {
    // Outside an insert nothing is switched, since the kept position may belong to one that ended
    // before.
    if (MarkDailyInsertEnded()) FlowchartMgr::instance->SwitchTo(savedDailyFlowchartPos, InsertSwitchFrames);
}

bool DailyPartMgr::MarkDailyInsertEnded() {
    // Tests and clears the flag in one step, so a second call for the same insert warns and gives
    // false.
    if (std::exchange(isInDailyInsert, false)) return true;
    engine::LogWarning("调用有误！当前IsInDailyInsert为false（并不在日常插入逻辑中）！）");  // no insert is running
    return false;
}

void DailyPartMgr::Initialize() {
    dailyIsUndergoing = false;
    isInDailyInsert = false;
    hasTriggeredDailyInserts.clear();
}

void DailyPartMgr::Save(PlayerData& playerData) {
    playerData.isDailyUndergoing = dailyIsUndergoing;
    playerData.isInDailyInsert = isInDailyInsert;
    playerData.needNewDayMarkDate = needNewDayMarkDate.ToString();
    playerData.needNewDayMarkCommand = needNewDayMarkCommand;
    playerData.savedDailyFlowchartPos = savedDailyFlowchartPos;
    playerData.hasTriggeredDailyInsert = hasTriggeredDailyInserts;
}

Task<> DailyPartMgr::Load(PlayerData& playerData) {
    co_await engine::NextFrame();
    const std::string& markDate = playerData.needNewDayMarkDate;
    dailyIsUndergoing = playerData.isDailyUndergoing;
    isInDailyInsert = playerData.isInDailyInsert;
    // A record without a mark date gets the current time; otherwise this reads back the text that
    // Save made with ToString.
    needNewDayMarkDate = markDate.empty() ? engine::Now() : DateTime::Parse(markDate);
    needNewDayMarkCommand = playerData.needNewDayMarkCommand;
    savedDailyFlowchartPos = playerData.savedDailyFlowchartPos;
    hasTriggeredDailyInserts = playerData.hasTriggeredDailyInsert;
}

}  // namespace story
