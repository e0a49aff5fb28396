/*
 * Decides when each window's story goes on. A window has at most one registered continuation, next
 * to a deadline that exists even without one. `OnUpdate` visits the waiting windows by deadline,
 * applies the variable changes due up to each, and lets `Resume` clear the wait before running the
 * command, which may register the next. `Save` and `Load` carry deadlines, skip permission and
 * pending changes, but no continuations, so after loading a window waits only once a command
 * registers again.
 */
#include "dlc/managers/DlcTimeMgr.h"

#include <algorithm>

#include "common/Funcs.h"
#include "common/INotifications.h"
#include "common/MessageTime.h"
#include "dlc/commands/ConditionWait.h"
#include "dlc/managers/DlcFlowchartMgr.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "engine/Clock.h"
#include "engine/Scheduler.h"

namespace dlc {
namespace {

constexpr TimeSpan ConditionTestInterval = 500ms;

// The cast is unchecked, so call this only when `isWaitForCondition` is set.
WaitTimeForCondition& ConditionWaitOf(const Continuation& continuation) {
    return static_cast<WaitTimeForCondition&>(*continuation.command);
}

/// Runs the window's story on, at once, so that whatever falls due next sees what it did.
void GoOnWith(const Continuation& continuation) {
    // A condition wait ends this way whether its condition was met or its deadline passed, and its
    // `mode` is not looked at.
    if (continuation.isWaitForCondition) return ConditionWaitOf(continuation).EndWait();
    if (continuation.mode == common::ECommandContinueMode::Execute) return continuation.command->ExecuteFromHere();
    continuation.command->GoOn();
}

}  // namespace

bool DlcTimeMgr::RegisterCommandToContinue(std::string_view key, DateTime time, Continuation continuation) {
    Window& window = windows[key];
    if (window.continuation) return false;
    window.commandContinueTime = time;
    window.continuation = std::move(continuation);
    // Starting with a full interval puts the first test half a second after the wait begins.
    window.untilConditionTest = ConditionTestInterval;
    return true;
}

bool DlcTimeMgr::RegisterCommandToContinue(std::string_view key, Continuation continuation) {
    // This takes up a deadline restored by `Load`. A window not known yet gets the largest date,
    // and so waits without a time limit.
    return RegisterCommandToContinue(key, CommandContinueTime(key), std::move(continuation));
}

bool DlcTimeMgr::IsWaiting(std::string_view key) const {
    const Window* window = windows.Find(key);
    return window && window->continuation;
}

bool DlcTimeMgr::RestsAtWait(std::string_view key) const {
    // `IsWaiting` must come first: it ensures that both the window and its continuation exist
    // before they are dereferenced.
    return IsWaiting(key) && windows.Find(key)->continuation->mode == common::ECommandContinueMode::OnlyContinue;
}

DateTime DlcTimeMgr::CommandContinueTime(std::string_view key) const {
    const Window* window = windows.Find(key);
    return window ? window->commandContinueTime : DateTime::Max();
}

// The newest send time and the skip permission are kept. The options are withdrawn even if the
// window has no entry here.
void DlcTimeMgr::ResetContinueRegister(const std::string& key) {
    if (Window* window = windows.Find(key)) {
        window->commandContinueTime = DateTime::Max();
        window->continuation.reset();
    }
    ClearAllOptionsAndEvent(key);
}

void DlcTimeMgr::ClearAllOptionsAndEvent(const std::string& key) {
    // Without an option view, neither the notifications nor the event below are reached.
    if (!DlcMessageMgr::instance->ClearOptions(key)) {
        return engine::LogError("找不到名为{}的玩家选择窗口！", key);  // the window has no option view
    }
    common::INotifications::Instance().RemoveAllNotifications();
    if (const Window* window = windows.Find(key)) window->onClearAllOption.Raise();
}

bool DlcTimeMgr::PlayerCanSkip(std::string_view key) const {
    const Window* window = windows.Find(key);
    // An unknown window cannot be skipped, although a new entry starts out as skippable.
    return window && window->playerCanSkip;
}

void DlcTimeMgr::SkipWait(std::string_view key) {
    if (!PlayerCanSkip(key) || !IsWaiting(key)) return;
    // This touches the deadline only. The story goes on from `OnUpdate`, once that finds the
    // window due.
    if (common::SkipDeadline(windows[key].commandContinueTime)) {
        common::INotifications::Instance().RemoveAllNotifications();
    }
}

void DlcTimeMgr::RegisterCommandToSetVariable(std::string key, flowchart::Value value, DateTime due) {
    variableChanges.emplace(due, VariableChange{std::move(key), std::move(value)});
}

DateTime DlcTimeMgr::NextVariableChangeTime() const {
    return variableChanges.empty() ? DateTime::Max() : variableChanges.begin()->first;
}

void DlcTimeMgr::ApplyVariableChangesDueBy(DateTime moment) {
    while (!variableChanges.empty() && variableChanges.begin()->first <= moment) {
        // The change leaves the map before it is applied, so applying it may register others;
        // those due by `moment` are served in this same loop. Changes with equal times keep the
        // order in which they were registered.
        const auto change = variableChanges.extract(variableChanges.begin());
        DlcFlowchartMgr::instance->SetVariableAndUpdate(change.mapped().key, change.mapped().value);
    }
}

bool DlcTimeMgr::CheckAndRefreshMessageSentTime(std::string_view key, DateTime sendTime) {
    Window* window = windows.Find(key);
    // For an unknown window the answer is true and no time is noted.
    return !window || common::CheckAndRefreshSentTime(window->latestMsgSentTime, sendTime);
}

DateTime DlcTimeMgr::LatestMsgSentTime(std::string_view key) const {
    const Window* window = windows.Find(key);
    return window ? window->latestMsgSentTime : DateTime::Min();
}

std::string DlcTimeMgr::SubDateTimeVariable(std::string_view text) {
    return common::SubDateTimeVariable(text);
}

// After a pause, much can be due in one frame. Its order decides which branches are taken.
void DlcTimeMgr::OnUpdate() {
    if (!DlcGameMgr::instance->KeepsTime()) return;
    const DateTime now = engine::Now();

    // The keys are a snapshot, so a wait registered during this loop is first looked at in the
    // next update, even if it is already due.
    for (const std::string& key : WaitingWindows()) {
        const Window& window = windows[key];
        // Say it is 12:00, with windows due at 11:00 and 11:45 and a change due at 11:30. The
        // first window goes on without the change and the second one sees it. For a deadline still
        // ahead, the limit is `now`.
        ApplyVariableChangesDueBy(std::min(window.commandContinueTime, now));
        if (window.IsDueAt(now) || IsConditionMet(key)) Resume(key);
    }
    // Catches the changes that fell due after the last deadline served, or while no window was
    // waiting.
    ApplyVariableChangesDueBy(now);
}

std::vector<std::string> DlcTimeMgr::WaitingWindows() const {
    std::vector<std::string> keys;
    for (const auto& [key, window] : windows) {
        if (window.continuation) keys.push_back(key);
    }
    // Windows without a time limit hold the largest date and come last; equal deadlines keep the
    // table's order.
    std::ranges::stable_sort(keys, {}, [this](const std::string& key) { return CommandContinueTime(key); });
    return keys;
}

bool DlcTimeMgr::IsConditionMet(const std::string& key) {
    Window& window = windows[key];
    if (!window.continuation || !window.continuation->isWaitForCondition) return false;

    window.untilConditionTest -= engine::DeltaTime();
    if (window.untilConditionTest > TimeSpan::Zero()) return false;
    // The overshoot is not carried over. With frames of 200 ms the rest goes 300, 100, -100, so
    // the test runs on the third frame and the count restarts at 500, not 400.
    window.untilConditionTest = ConditionTestInterval;
    return ConditionWaitOf(*window.continuation).EvaluateCondition();
}

void DlcTimeMgr::Resume(const std::string& key) {
    // A dead window keeps its wait, so a due one comes back here on later updates.
    if (DlcOziraCommand::CheckIsDead(key)) return;
    // A copy is needed, because the reset below destroys the stored continuation; the deadline is
    // read early for the same reason.
    const Continuation continuation = *windows[key].continuation;
    const DateTime deadline = CommandContinueTime(key);

    // Reset first: the command that comes next may register a wait of its own.
    ResetContinueRegister(key);
    if (!continuation.command) {
        // There is no command to go on with.
        return engine::LogError("无需要Continue的Command！请检查调用与配置！info: commandContinueTime:{0}", deadline);
    }
    // The extra action runs before the story does, so the next command sees its effect.
    if (continuation.additionalAction) continuation.additionalAction();
    GoOnWith(continuation);
}

void DlcTimeMgr::Initialize(DlcProgressData& /*progress*/) {
    for (const auto& first : DlcGameMgr::instance->FirstExecuteFlowChartInfos()) {
        InitFieldWithWindowKey(common::Funcs::GetDlcFlowChartWindowKey(first.flowchartName));
    }
}

void DlcTimeMgr::Save(DlcProgressData& progress) {
    for (auto& [key, window] : windows) {
        progress.latestSaveTime = engine::Now().ToString();
        // `Window` appends an entry for a key that the record lacks, so windows new since the last
        // save are included.
        DlcEveryChartData& saved = progress.Window(key);
        saved.latestMsgSentTime = common::SentTimeForSave(window.latestMsgSentTime);
        saved.commandToContinueTime = window.commandContinueTime.ToString();
        saved.playerCanSkip = window.playerCanSkip;
    }
    for (const auto& [due, change] : variableChanges) {
        // Changes are added to whatever the list already holds.
        progress.delayedVariableChanges.push_back(SetVariableDelayInfo::From(change.key, change.value, due));
    }
}

Task<> DlcTimeMgr::Load(DlcProgressData& progress) {
    co_await engine::NextFrame();
    for (const auto& [key, saved] : progress.dlcChartDataDic.ToDic()) {
        Window& window = windows[key];
        window.latestMsgSentTime = DateTime::Parse(saved->latestMsgSentTime);
        // Restores the deadline alone; `IsWaiting` stays false until a continuation is registered.
        window.commandContinueTime = DateTime::Parse(saved->commandToContinueTime);
        window.playerCanSkip = saved->playerCanSkip;
    }
    for (const SetVariableDelayInfo& change : progress.delayedVariableChanges) {
        // Changes that fell due while the game was closed are queued like the others and wait here
        // until they are applied.
        RegisterCommandToSetVariable(change.key, change.GetValue(), change.Due());
    }
}

}  // namespace dlc
