/*
 * Raises the notification that she has written, at once or after a wait, with the localized title
 * and content read at the time of the call.
 */
#include "story/commands/Toasts.h"

#include "common/DesignerFormula.h"
#include "common/INotifications.h"
#include "story/managers/LocalizationMgr.h"

namespace story::Toasts {

void ShowNow() {
    common::INotifications::Instance().AddNotification(LocalizationMgr::SendMsgToastTitle(),
                                                       LocalizationMgr::SendMsgToastContent());
}

void ScheduleAfter(TimeSpan wait) {
    // The toast comes a second after the wait ends, not at the same moment.
    common::INotifications::Instance().ScheduleNotification(LocalizationMgr::SendMsgToastTitle(),
                                                            LocalizationMgr::SendMsgToastContent(), wait + 1s);
}

void ScheduleAfterLong(TimeSpan wait) {
    // A wait of exactly the threshold gets no toast.
    if (wait > common::DesignerFormula::ScheduleToastThres) ScheduleAfter(wait);
}

}  // namespace story::Toasts
