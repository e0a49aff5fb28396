/*
 * Brings a saved story up to the present by replaying its commands against the time that passed
 * while the game was closed. CatchUp finds the saved command, ResumeAt steps past a wait that had
 * ended or enters the replay, Prepare picks the starting point, and Walk calls Replay until a
 * command stops it. They share one LoadData: newCommand is the place, leftTimeSpan the time still
 * to be used up, and isPending and hasHalted decide whether the loop goes on. An exception thrown
 * while resuming ends in CatchUp, which restarts the saved block.
 */
#include "story/managers/CatchUp.h"

#include "common/commands/CatchUpLog.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "story/commands/Choices.h"
#include "story/commands/TimedWaits.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/PlayerData.h"
#include "story/managers/TimeMgr.h"

namespace story {
namespace {

namespace CatchUpLog = common::CatchUpLog;

/// Replays the command that the walk stands at, and answers whether the walk gets past it.
bool Replay(OziraCommand& command, LoadData& loadData) {
    FlowchartMgr::instance->RecordPosition(command, EProgress::Pending);
    command.UpdateIfStruct();
    command.LoadToDo(loadData);
    // Cleared before the verdict, so that Walk ends unless WalkOnAfter or LoadOver asks for
    // another round.
    loadData.isPending = false;

    const ECommandType type = command.GetCommandType();
    if (type == ECommandType::Instant) {
        CatchUpLog::Instant(command, loadData.leftTimeSpan);
        return true;
    }
    if (type == ECommandType::Halt) {
        CatchUpLog::Halt(command, loadData.leftTimeSpan);
        // LoadOver still runs for this command, but Walk stops after it even if isPending is set
        // again.
        loadData.hasHalted = true;
        return false;
    }
    const TimeSpan needed = command.GetOverallTimeConsumed();
    // Exactly enough time is enough: a command of 5 minutes is passed with 5 minutes left. With 4
    // left the walk stops here and nothing is spent.
    if (loadData.leftTimeSpan < needed) {
        CatchUpLog::TimeNotCovered(command, loadData.leftTimeSpan, needed);
        return false;
    }
    CatchUpLog::TimeCovered(command, loadData.leftTimeSpan);
    loadData.Spend(needed);
    return true;
}

/// Where the walk stops, the command lets the story go on live, or finds its wait over and sends the walk further.
void Walk(LoadData& loadData) {
    flowchart::LoopGuard guard;
    bool hasStoppedBefore = false;
    while (loadData.isPending && !loadData.hasHalted) {
        // Fetched anew each round, since the end of the loop may free the flowchart of the command
        // before.
        OziraCommand& command = *loadData.newCommand;
        guard.Reach(loadData.ReplayTime());
        // A refused command is neither replayed nor given LoadOver; it is only recorded as
        // pending.
        if (!guard.Allows(command)) return FlowchartMgr::instance->RecordPosition(command, EProgress::Pending);

        if (Replay(command, loadData)) {
            loadData.WalkOnAfter(command);
        } else {
            std::exchange(hasStoppedBefore, true) ? CatchUpLog::EndAgain(command) : CatchUpLog::End(command);
            command.LoadOver(loadData);
        }
        engine::FreeDestroyedObjects();  // a long walk leaves more flowcharts behind than one frame should hold
    }
}

/// Sets where the walk begins.
void Prepare(LoadData& loadData, OziraCommand& saved, DateTime savedDeadline) {
    // A disabled command or a deadline of Min leads to the lower part, where the command counts as
    // finished and the walk begins at its successor. Max passes this test and reaches PrepareLoad.
    if (saved.IsEnabled() && savedDeadline != DateTime::Min()) {
        FlowchartMgr::instance->RecordPosition(saved, EProgress::Pending);
        engine::Log("PrepareData：{0}", saved);
        return saved.PrepareLoad(loadData, savedDeadline);
    }
    FlowchartMgr::instance->RecordPosition(saved, EProgress::Finished);
    loadData.isPending = false;
    // Without a successor isPending stays false, and Walk does nothing.
    if (OziraCommand* next = saved.QuietNext()) loadData.WalkOnFrom(*next);
}

Task<> HandleFlowchartLoad(OziraCommand& saved, DateTime savedDeadline, const PlayerData& playerData) {
    co_await engine::NextFrame();

    LoadData loadData;
    loadData.lastSaveTime = DateTime::Parse(playerData.latestSaveTime);
    loadData.newCommand = &saved;
    loadData.MoveClockTo(loadData.lastSaveTime);
    CatchUpLog::Begin(saved);
    engine::Log("### 存档关键数据：上次退出保存时间：{0}, 当前时间：{1}, 预约Command跳转时间：{2}",  // saved, now, due
                loadData.lastSaveTime, engine::Now(), savedDeadline);

    const bool oxygenRanOut = FlowchartMgr::instance->LoadCheckSpecialEnd(loadData, playerData);
    if (!oxygenRanOut) Prepare(loadData, saved, savedDeadline);
    if (loadData.hasHalted) co_return;
    CatchUpLog::WalkFrom(*loadData.newCommand, loadData.leftTimeSpan);
    Walk(loadData);
}

/// A wait that was saved without a deadline had ended already.
bool IsFinishedWait(OziraCommand& saved, DateTime savedDeadline) {
    const bool isWait = dynamic_cast<WaitTime*>(&saved) || dynamic_cast<DefaultChoice*>(&saved);
    return isWait && saved.IsEnabled() && savedDeadline == DateTime::Max();
}

Task<> ResumeAt(OziraCommand& saved, const PlayerData& playerData, bool wasRepaired) {
    auto& timeMgr = *TimeMgr::instance;
    const DateTime savedDeadline = wasRepaired ? DateTime::Max() : timeMgr.CommandContinueTime();
    timeMgr.PlanDeadline(DateTime::Max());

    // After a repair, Max is only a substitute for the deadline. Without the first test, an
    // enabled WaitTime at the repaired position would be taken for finished and skipped.
    if (!wasRepaired && IsFinishedWait(saved, savedDeadline)) {
        FlowchartMgr::instance->RecordPosition(saved, EProgress::Pending);
        saved.ExecuteFromNext();
    } else {
        co_await HandleFlowchartLoad(saved, savedDeadline, playerData);
    }
}

}  // namespace

Task<> CatchUp(const PlayerData& playerData, bool wasRepaired) {
    auto& flowchartMgr = *FlowchartMgr::instance;
    const flowchart::Block* block = flowchartMgr.FlowchartIsExecuting()->FindBlock(playerData.blockName);
    OziraCommand* saved = block ? OziraCommand::AsFamily(block->CommandAt(playerData.commandIndex)) : nullptr;
    if (!saved) {
        engine::LogError("配置有误！位于{0}、{1}、{2}的Command不为OziraCommand！",  // there is no command there
                         playerData.flowchartPrefabName, playerData.blockName, playerData.commandIndex);
        co_return;
    }

    try {
        co_await ResumeAt(*saved, playerData, wasRepaired);
    } catch (const std::exception& exception) {
        CatchUpLog::Failed(exception);
        if (auto* first = flowchartMgr.LoadCommand({playerData.flowchartPrefabName, playerData.blockName, 0})) {
            first->GoHere();
        }
    }
}

}  // namespace story
