/*
 * Runs a group of story options, and takes it up again after a load. The first member to run
 * records the group as Offering, and the members behind it see that and join without recording
 * themselves. After a load the group either expires through its timed default or is offered again,
 * with the deadline set for the time that is left.
 */
#include "story/commands/ChoiceBase.h"

#include <algorithm>

#include "common/commands/CatchUpLog.h"
#include "engine/Clock.h"
#include "story/commands/Choices.h"
#include "story/commands/Toasts.h"
#include "story/managers/FlowchartMgr.h"

namespace story {

bool ChoiceBase::IsNeedWaitForFirstChoice() {
    const DefaultChoice* timed = TimedDefault();
    return !timed || timed->WaitTime() > TimeMgr::instance->LeftTimeSpanInPause();
}

void ChoiceBase::Run() {
    auto& flowchartMgr = *FlowchartMgr::instance;
    // This has to be read before RecordPosition below, which changes the progress to Offering.
    const bool isHead = flowchartMgr.Progress() != EProgress::Offering;
    if (isHead) {
        flowchartMgr.RecordPosition(*this, EProgress::Offering);
        RegisterCommandInfo();
    }
    Join(isHead);
}

void ChoiceBase::PrepareLoad(LoadData& loadData, DateTime savedDeadline) {
    DefaultChoice* timed = TimedDefault();
    if (!timed || savedDeadline == DateTime::Max()) return;

    if (engine::Now() >= savedDeadline) {
        // The clock is put at the deadline and not at the present, because the default's block
        // began at that moment.
        loadData.MoveClockTo(savedDeadline);
        timed->ExpireInCatchUp(loadData);
        return;
    }
    TriggerAllPlayerChoice();
    timed->Rearm(savedDeadline);
    loadData.hasHalted = true;
    common::CatchUpLog::EndedEarly(*timed, loadData.ToString());
}

void ChoiceBase::LoadOver(LoadData& loadData) {
    DefaultChoice* timed = TimedDefault();
    // With a wait of 10 minutes and 12 left, 10 are spent and the default's block is caught up
    // with 2. With 4 left, the group is offered again for another 6.
    if (timed && loadData.leftTimeSpan > timed->WaitTime()) {
        engine::Log("等待时间已足够，由DefaultChoice再次唤起Load流程。 {0}", *timed);  // the default ran out meanwhile
        loadData.Spend(timed->WaitTime());
        timed->ExpireInCatchUp(loadData);
        return;
    }

    TriggerAllPlayerChoice();
    if (!timed) return;
    const TimeSpan remaining = timed->WaitTime() - loadData.leftTimeSpan;
    timed->Rearm(engine::Now() + remaining);
    if (timed->SendToast()) Toasts::ScheduleAfter(remaining);
}

DefaultChoice* ChoiceBase::TimedDefault() {
    DefaultChoice* timed = FindInGroup<DefaultChoice>();
    // A default whose target has no first command counts as none, so its group waits without a
    // deadline.
    return timed && FirstCommandOf(timed->TargetBlock()) ? timed : nullptr;
}

DateTime ChoiceBase::PlannedDeadline(DateTime start) {
    const DefaultChoice* timed = TimedDefault();
    return timed ? start + timed->WaitTime() : DateTime::Max();
}

void ChoiceBase::TriggerAllPlayerChoice() {
    FlowchartMgr::instance->RecordPosition(*this, EProgress::Offering);
    // A condition may have changed since, but no member above the head was on offer.
    for (ChoiceBase* member : GetChoiceGroup()) {
        if (member->CommandIndex() >= CommandIndex()) member->Offer();
    }
}

}  // namespace story
