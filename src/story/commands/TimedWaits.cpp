/*
 * Holds the story until a deadline registered with the time manager. A live wait is first paid
 * from the credit, and only the rest is registered. In the catch-up, a saved deadline is either
 * taken up again or, if it has passed, becomes the moment from which the walk goes on; a wait
 * reached by the walk itself is armed in `LoadOver` for what is left of it. The derived classes
 * supply the length, the author's warnings and the announcement.
 */
#include "story/commands/TimedWaits.h"

#include "common/DesignerFormula.h"
#include "common/commands/CatchUpLog.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "story/commands/Toasts.h"
#include "story/managers/TimeMgr.h"
#include "story/screen/MainUI.h"

namespace story {
namespace {

using common::DesignerFormula::TimerAniShowThres;

/// A saved deadline further away than this cannot be right, and is replaced by a short wait.
constexpr TimeSpan LongestSavedWait = std::chrono::days{1000};
constexpr TimeSpan ReplacementWait = 10min;

}  // namespace

void TimedWait::Run() {
    // Asked for once and kept, since a wait worked out from the clock could give another length at
    // a second call.
    const TimeSpan wait = GetOverallTimeConsumed();
    // Must come before the credit is spent. A wait of 30 minutes with a credit of 10 leaves 20 to
    // wait; with a credit of 40 the result is below zero and the story continues at once.
    const TimeSpan remaining = wait - TimeMgr::instance->LeftTimeSpanInPause();
    SpendCredit(wait);
    if (remaining <= TimeSpan::Zero()) return Continue();

    if (!Register(engine::Now() + remaining)) {
        TimeMgr::WarnOfRefusedRegistration();
    } else if (remaining >= TimerAniShowThres) {
        MainUI::instance->ToggleTimerAni(true);
    }
    Announce(remaining, /*isRearmed=*/false);
    RegisterCommandInfo();
}

void TimedWait::PrepareLoad(LoadData& loadData, DateTime savedDeadline) {
    // The largest date means that no deadline was saved, so there is nothing to take up.
    if (savedDeadline == DateTime::Max()) return;
    const bool isRunning = engine::Now() < savedDeadline;
    if (IsLast()) LogNothingFollows(isRunning ? EFoundAs::SavedAndRunning : EFoundAs::SavedAndOver);
    if (isRunning) {
        Rearm(savedDeadline);
        // The wait is still running, so nothing after it may be replayed.
        loadData.hasHalted = true;
        return common::CatchUpLog::EndedEarly(*this, loadData.ToString());
    }

    // The time since the deadline belongs to the commands that follow, so the clock is moved
    // before the walk goes on. With a deadline of 12:00 and a load at 12:20, they have 20 minutes
    // to use.
    loadData.MoveClockTo(savedDeadline);
    // "The wait is over, so the walk begins at the next command."
    engine::Log("WaitTime PrepareLoad时检测达到需要等待的时间，从下条Command继续load。剩余时间：{0}",
                loadData.leftTimeSpan);
    loadData.WalkOnAfter(*this);
}

void TimedWait::LoadOver(LoadData& loadData) {
    if (IsLast()) LogNothingFollows(EFoundAs::Reached);
    // The walk ended inside this wait, so what it had left is taken off: 30 minutes with 12 left
    // gives a deadline 18 minutes from now.
    Rearm(engine::Now() + (GetOverallTimeConsumed() - loadData.leftTimeSpan));
}

bool TimedWait::Register(DateTime deadline) {
    return TimeMgr::instance->RegisterCommandToContinue(deadline, this, common::ECommandContinueMode::OnlyContinue);
}

void TimedWait::Rearm(DateTime deadline) {
    const TimeSpan remaining = deadline - engine::Now();
    if (Register(deadline)) {
        engine::Log("WaitTime注册等待时间：{0}", remaining);  // the time that it still waits
    } else {
        engine::LogError("Register失败！");  // another command is registered
    }
    if (remaining > TimerAniShowThres) MainUI::instance->ToggleTimerAni(true);
    Announce(remaining, /*isRearmed=*/true);
}

void WaitTime::PrepareLoad(LoadData& loadData, DateTime savedDeadline) {
    const DateTime now = engine::Now();
    // The largest date is ruled out first; it is also more than 1000 days away, and would turn a
    // missing deadline into a wait of ten minutes.
    if (savedDeadline != DateTime::Max() && savedDeadline - now > LongestSavedWait) {
        engine::LogWarning("WaitTime load逻辑有误！已重置等待时间为10min。");  // the deadline is replaced
        savedDeadline = now + ReplacementWait;
    }
    TimedWait::PrepareLoad(loadData, savedDeadline);
}

void WaitTime::LogNothingFollows(EFoundAs foundAs) const {
    if (foundAs == EFoundAs::Reached) return engine::LogError("WaitTime LoadOver GetNextCommand失败！info:{}", *this);
    // The number tells the two cases apart in the log: 1 for a wait still running, 2 for one that
    // is over.
    engine::LogWarning("WaitTime PrepareLoad GetNextCommand {} 失败！已Fallback为loadData.newCommand。info:{}",
                       foundAs == EFoundAs::SavedAndRunning ? 1 : 2, *this);
}

void WaitTime::Announce(TimeSpan remaining, bool isRearmed) {
    MainUI::instance->CallEnterWaitTime();
    // A wait taken up again gets its toast however little is left, while a new one must be longer
    // than the threshold.
    if (sendToast) isRearmed ? Toasts::ScheduleAfter(remaining) : Toasts::ScheduleAfterLong(remaining);
}

TimeSpan DynamicWaitTime::GetWaitTimeSpan() const {
    // Measured from the present at each call, so the result shifts as the clock moves on.
    return rule.SpanFrom(engine::Now());
}

void DynamicWaitTime::LogNothingFollows(EFoundAs foundAs) const {
    if (foundAs == EFoundAs::Reached) return engine::LogError("DynamicWaitTime中GetNextCommand失败！info：{}", *this);
    engine::LogError("DynamicWaitTime中PrepareLoad GetNextCommand失败！已Fallback为loadData.newCommand。 info:{}",
                     *this);
}

}  // namespace story
