/*
 * Replays the time between the last save and now for all windows in one loop on a shared clock.
 * LoadLastFlowcharts first sorts out the windows that have run out or go on live; the rest are
 * entered through AddSaved, and AddAt enters one at a given position. Each round of
 * HandleFlowchartsLoad prepares new entries, drops those that have left and picks one, but steps
 * it only when no variable change is due first. Moving the clock charges the elapsed time to the
 * other windows, which keeps their deadlines in place.
 */
#include "dlc/managers/DlcCatchUp.h"

#include <algorithm>

#include "common/commands/CatchUpLog.h"
#include "dlc/commands/DlcOziraCommand.h"
#include "dlc/managers/DlcTimeMgr.h"

namespace dlc {
namespace {

using common::ECommandRole;
namespace CatchUpLog = common::CatchUpLog;

DateTime SavedDeadlineOf(const RestoredWindow& window) {
    return DlcTimeMgr::instance->CommandContinueTime(window.key);
}

bool GoesOnLive(const RestoredWindow& window) {
    if (window.wasReset || SavedDeadlineOf(window) != DateTime::Max()) return false;
    DlcOziraCommand& command = *window.command;
    try {
        return command.GoOnAfterEndedWait();
    } catch (const std::exception& exception) {
        CatchUpLog::Failed(exception);
        // If going on fails, the whole block is executed instead, and the window still counts as
        // live.
        command.ParentBlock().Execute();
        return true;
    }
}

/// When the window's next step is due. Only a command that takes time makes it wait.
DateTime StepTime(const DlcLoadData& data) {
    return data.newCommand->GetCommandType() == EDlcCommandType::TakeTime ? data.Deadline() : data.Clock();
}

bool HasConditionMet(const DlcLoadData& data) {
    return data.newCommand->Role() == ECommandRole::ConditionWait && data.newCommand->EntersBody();
}

bool HasLeft(const DlcLoadData& data) {
    return !data.newCommand || data.hasHalted;
}

}  // namespace

DlcCatchUp::DlcCatchUp(const DlcProgressData& progress, DateTime from, DateTime until)
    : progress(progress), clock(from), until(until) {
    DlcFlowchartMgr::instance->OnStopping.Subscribe(*this, [this](const std::string& key) { KeepWhatWasShown(key); });
}

std::vector<RestoredWindow> DlcCatchUp::LoadLastFlowcharts(std::vector<RestoredWindow> windows) {
    for (RestoredWindow& window : windows) {
        // A dead window keeps its command and so is still entered; PrepareNewEntries then puts it
        // through CheckIsDead.
        if (!window.command || DlcOziraCommand::IsDead(window.key)) continue;
        const bool hasRunOut = !window.wasReset && SavedDeadlineOf(window) == DlcTimeMgr::StoryRanOut;
        if (hasRunOut || GoesOnLive(window)) window.command = nullptr;
    }
    std::erase_if(windows, [](const RestoredWindow& window) { return !window.command; });
    return windows;
}

void DlcCatchUp::AddSaved(const RestoredWindow& window) {
    DlcLoadData& data = Add(*window.command);
    if (window.wasReset || DlcOziraCommand::IsDead(window.key)) return;

    data.isRead = window.command->AsksThePlayer() && !progress.FindWindow(window.key)->isAppearInteractReminder;
    // Has to read NewCommandLeftTime before the next statement overwrites it. Max means a command
    // without end, which takes no saved deadline. With the clock at 10:00, a legal deadline of
    // 10:20 leaves 20 minutes.
    data.hasSavedDeadline = progress.ContinueTimeIsLegal(window.key) && data.NewCommandLeftTime != TimeSpan::Max();
    data.NewCommandLeftTime =
        data.hasSavedDeadline ? SavedDeadlineOf(window) - clock : window.command->TimeLeftWithoutDeadline();
}

void DlcCatchUp::AddAt(const FlowchartPosInfo& target) {
    DlcOziraCommand* command = DlcFlowchartMgr::instance->LoadAt(target);
    if (!command) return;
    command->RegisterCommandInfo();
    command->Announce();
    Add(*command);
}

DlcLoadData& DlcCatchUp::Add(DlcOziraCommand& command) {
    // A std::list keeps references to its entries valid when it grows, so the entry being stepped
    // survives an addition made by its own command.
    DlcLoadData& data = loadInfo.emplace_back(DlcLoadData{clock, until});
    data.MoveTo(command);
    return data;
}

// A restart ends the catch-up by marking it as gone.
void DlcCatchUp::HandleFlowchartsLoad() {
    while (!IsGone()) {
        PrepareNewEntries();
        loadInfo.remove_if(HasLeft);
        if (loadInfo.empty()) return DlcTimeMgr::instance->ApplyVariableChangesDueBy(until);

        DlcLoadData& data = Pick();
        // A change due at 10:05 goes before a step due at 10:20, and the round then starts over,
        // because the change may have met another window's condition. The cap at `until` leaves
        // later changes to live play.
        if (ApplyChangesDueBy(std::min(StepTime(data), until))) continue;
        try {
            Step(data);
        } catch (const std::exception& exception) {
            engine::LogException(exception);
            // Halting gets the entry dropped in the next round; otherwise the failing command
            // could be picked again and again.
            data.hasHalted = true;
        }
    }
}

void DlcCatchUp::PrepareNewEntries() {
    for (DlcLoadData& data : loadInfo) {
        // The exchange sets isInit while reading it, so later rounds skip an entry that is already
        // prepared.
        if (!data.newCommand || std::exchange(data.isInit, true)) continue;
        DlcOziraCommand& command = *data.newCommand;
        if (DlcOziraCommand::CheckIsDead(command.WindowKey())) continue;
        engine::Log("PrepareLoad：{0}", command);
        command.PrepareLoad(data);
    }
}

DlcLoadData& DlcCatchUp::Pick() {
    const auto conditionMet = std::ranges::find_if(loadInfo, HasConditionMet);
    // A met condition goes before any timed step. Otherwise the earliest step wins, and a tie goes
    // to the entry that was added first.
    return conditionMet != loadInfo.end() ? *conditionMet : *std::ranges::min_element(loadInfo, {}, StepTime);
}

bool DlcCatchUp::ApplyChangesDueBy(DateTime moment) {
    auto& times = *DlcTimeMgr::instance;
    const DateTime due = times.NextVariableChangeTime();
    if (due > moment) return false;
    // The clock moves first, so that whatever the change sets off happens at its due time.
    AdvanceTo(due);
    times.ApplyVariableChangesDueBy(due);
    return true;
}

void DlcCatchUp::Step(DlcLoadData& data) {
    CatchUpLog::Begin(*data.newCommand);
    engine::Log("### 存档关键数据：上次保存时间：{0}, 当前时间：{1}, 已过去的时间：{2}", data.LastSaveTime, until,
                data.PassTimeSpan);  // the last save, now, and the time replayed
    CatchUpLog::WalkFrom(*data.newCommand, data.LeftTimeSpan());

    if (const DateTime stepTime = StepTime(data); stepTime <= until) AdvanceTo(stepTime, &data);
    if (!DlcOziraCommand::Load(data, loopGuard)) return;

    CatchUpLog::End(*data.newCommand);
    // Set before LoadOver, so that if the window is stopped from there, KeepWhatWasShown passes
    // over an entry that has already left the replay.
    data.hasHalted = true;
    data.newCommand->LoadOver(data);
}

void DlcCatchUp::AdvanceTo(DateTime moment, const DlcLoadData* stepping) {
    if (moment <= clock) return;
    const TimeSpan used = moment - std::exchange(clock, moment);
    loopGuard.Reach(clock);
    for (DlcLoadData& data : loadInfo) {
        if (&data == stepping) continue;
        // With the clock going from 10:00 to 10:05, a window that had 20 minutes left now has 15,
        // and its deadline is still 10:20.
        data.PassTimeSpan += used;
        data.NewCommandLeftTime -= used;
    }
}

DlcLoadData* DlcCatchUp::Find(std::string_view windowKey) {
    const auto found = std::ranges::find_if(loadInfo, [&](const DlcLoadData& data) {
        return data.newCommand && data.newCommand->WindowKey() == windowKey;
    });
    return found == loadInfo.end() ? nullptr : &*found;
}

void DlcCatchUp::KeepWhatWasShown(const std::string& windowKey) {
    DlcLoadData* data = Find(windowKey);
    if (!data || data->hasHalted) return;
    data->newCommand->LoadStopped(*data);
    if (DlcOziraCommand::IsDead(windowKey)) engine::Log("{}角色已死亡！已直接跳过所有Load", windowKey);  // it is dead
}

}  // namespace dlc
