/*
 * Turns the start of a wait into its outward signs, choosing timer, notification and log level by
 * its length and by whether it begins live or is re-armed, and announces messages when the
 * application is unfocused.
 */
#include "dlc/commands/WaitSignals.h"

#include "common/DesignerFormula.h"
#include "common/Toasts.h"
#include "dlc/managers/DlcLocalizationMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "engine/Application.h"

namespace dlc {

using common::DesignerFormula::TimerAniShowThres;
using Toasts = common::Toasts<DlcLocalizationMgr>;

void ShowTimerFor(TimeSpan span, WaitStart start) {
    // The two starts differ only at equality: a span of exactly TimerAniShowThres shows the timer
    // live, but not when re-armed.
    const bool isLong = start == WaitStart::Live ? span >= TimerAniShowThres : span > TimerAniShowThres;
    if (isLong) MainDlcUI::instance->ToggleTimerAni(true);
}

void ScheduleToastAfter(TimeSpan span, WaitStart start) {
    start == WaitStart::Live ? Toasts::ScheduleAfterLong(span) : Toasts::ScheduleAfter(span);
}

void LogRefusedWait(std::string_view prefix, WaitStart start) {
    if (start == WaitStart::Rearmed) return engine::LogError("{}Register失败！", prefix);
    engine::LogWarning("{}该WaitTime预约continue失败！已有预约continue的Command！", prefix);
}

void NotifyIfUnfocused() {
    if (!engine::App().IsFocused()) Toasts::ShowNow();
}

}  // namespace dlc
