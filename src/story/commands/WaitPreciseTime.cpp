/*
 * Waits for a time of day, on the same date or the next. The target comes from the story time,
 * unless `DailyPartMgr` holds a mark that this command set earlier. Live and in the catch-up, a
 * target that has passed lets the story go on with the time since then as credit, and one still
 * ahead is registered with the time manager. In the catch-up, a daily insert that is due takes
 * precedence over that registration.
 */
#include "story/commands/WaitPreciseTime.h"

#include <utility>

#include "common/DesignerFormula.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "story/commands/Toasts.h"
#include "story/managers/DailyPartMgr.h"
#include "story/managers/Forecast.h"
#include "story/managers/TimeMgr.h"
#include "story/screen/MainUI.h"

namespace story {

std::string WaitPreciseTime::GetSummary() const {
    return fmt::format("# 等待至{0}时{1}分，{2}", hourNum, minuteNum, needNewDay ? "且需新一天" : "无需新一天");
}

DateTime WaitPreciseTime::GetPreciseTime(DateTime start) const {
    // For 07:15, a start on Monday at 22:30 gives Tuesday 07:15 if a new day is needed. Otherwise
    // it gives Monday 07:15, which has passed, so the wait ends at once.
    return start.Date() + TimeSpan::FromClock(hourNum, minuteNum, 0) + (needNewDay ? 24h : 0h);
}

void WaitPreciseTime::Run() {
    if (!RequireTimeOfDay()) return;
    auto& timeMgr = *TimeMgr::instance;
    // Clears the earlier registration first, since `Register` below can be refused.
    timeMgr.ResetContinueRegister();

    const DateTime now = engine::Now();
    // The story time must be read before the next line replaces the credit.
    const DateTime target = TargetFrom(timeMgr.StoryTime());
    // For a target of 08:00 reached at 09:30, the next command starts with a credit of an hour and
    // a half.
    timeMgr.SetLeftTimeSpanInPause(now - target);
    if (now >= target) {
        GetFlowchart().ReachStoryTime(target);
        // Done before `Continue`, because the story may come back to this wait and must not find
        // the old mark.
        OnPassed();
        return Continue();
    }
    // The mark is set before the position is recorded, so it is in place when that saves the game.
    KeepMark(target);
    if (Register(target, "OnEnter")) RegisterCommandInfo();
}

void WaitPreciseTime::PrepareLoad(LoadData& /*loadData*/, DateTime savedDeadline) {
    // Only kept here; the decision is left to `LoadOver`.
    if (savedDeadline != DateTime::Max()) savedTarget = savedDeadline;
}

void WaitPreciseTime::LoadOver(LoadData& loadData) {
    if (!RequireTimeOfDay()) return;
    // The saved target is used once and emptied, so a later visit works out its own from the
    // replay time.
    const DateTime target = std::exchange(savedTarget, std::nullopt).value_or(TargetFrom(loadData.ReplayTime()));
    if (engine::Now() >= target) {
        engine::Log("WaitPreciseTime已超过需等待时刻，由WaitPreciseTime再次唤起Load流程。 {0}",
                    *this);  // it has passed
        OnPassed();
        // The walk goes on from the target and not from now, so the time since then is left for
        // the commands that follow.
        loadData.MoveClockTo(target);
        return loadData.WalkOnAfter(*this);
    }

    KeepMark(target);
    const auto insert = DailyPartMgr::instance->LoadTryCheckDailyInsert();
    if (!insert) {
        Register(target, "LoadOver");
        return;
    }
    // "It has not passed, but an insert is due."
    engine::Log("WaitPreciseTime未超过需等待时刻，但触发了Insert：{0}，再次唤起Load流程。 首个Command：{1}",
                insert->firstCommand->GetFlowchart().Name(), *insert->firstCommand);
    // The insert begins before this wait is over, so the walk is sent there with the clock at the
    // insert's start, and no deadline is registered for this command.
    loadData.MoveClockTo(insert->start);
    loadData.WalkOnFrom(*insert->firstCommand);
}

OziraCommand* WaitPreciseTime::AddTo(Forecast& forecast, bool isCurrent) {
    // Without a valid time the live command would stop here, so the forecast stops too.
    if (!HasTimeOfDay()) return nullptr;
    forecast.Wait(GetPreciseTime(forecast.Moment()) - forecast.Moment(), isCurrent);
    return GetNextCommand();
}

DateTime WaitPreciseTime::PlannedDeadline(DateTime start) {
    return HasTimeOfDay() ? TargetFrom(start) : DateTime::Max();
}

bool WaitPreciseTime::HasTimeOfDay() const {
    return 0 <= hourNum && hourNum < 24 && 0 <= minuteNum && minuteNum < 60;
}

bool WaitPreciseTime::RequireTimeOfDay() const {
    if (!HasTimeOfDay()) engine::LogError("{}: {}:{} is not a time of day", Location(), hourNum, minuteNum);
    return HasTimeOfDay();
}

DateTime WaitPreciseTime::TargetFrom(DateTime start) const {
    // Set on Monday at 22:00 for 07:00, the mark says Tuesday. If the story returns here on
    // Tuesday at 01:00, a fresh calculation would give Wednesday, but the mark keeps Tuesday.
    return OwnsMark() ? DailyPartMgr::instance->NeedNewDayMarkDate() : GetPreciseTime(start);
}

bool WaitPreciseTime::OwnsMark() const {
    // The mark names its command by text, so it can be matched again after a load, when pointers
    // differ.
    return needNewDay && DailyPartMgr::instance->NeedNewDayMarkCommand() == ToString();
}

void WaitPreciseTime::KeepMark(DateTime target) const {
    if (needNewDay) DailyPartMgr::instance->SetNeedNewDayMark(ToString(), target);
}

void WaitPreciseTime::OnPassed() const {
    auto& daily = *DailyPartMgr::instance;
    // The flag is cleared for every wait, but the mark only by the command that owns it, so
    // another wait's mark survives.
    daily.SetIsDailyWaiting(false);
    // A mark that outlived its day would let a daily loop pass this wait for ever.
    if (OwnsMark()) daily.SetNeedNewDayMark({}, daily.NeedNewDayMarkDate());
}

bool WaitPreciseTime::Register(DateTime target, std::string_view hookName) {
    // `OnPassed` is handed over as well, so that a wait that ends later cleans up like one found
    // already over.
    if (!TimeMgr::instance->RegisterCommandToContinue(target, this, common::ECommandContinueMode::OnlyContinue, {},
                                                      [this] { OnPassed(); })) {
        // Returns before the animation, the toast and the daily flag, so a refused wait leaves
        // none of them behind.
        TimeMgr::WarnOfRefusedRegistration();
        return false;
    }
    const TimeSpan remaining = target - engine::Now();
    engine::Log("WaitPreciseTime {0}注册等待时间成功！PreciseTime：{1}，转换等待时间：{2}", hookName, target,
                remaining);
    if (remaining >= common::DesignerFormula::TimerAniShowThres) MainUI::instance->ToggleTimerAni(true);
    if (sendToast) Toasts::ScheduleAfterLong(remaining);
    DailyPartMgr::instance->SetIsDailyWaiting(true);
    return true;
}

}  // namespace story
