#pragma once

#include "common/DesignerFormula.h"
#include "common/INotifications.h"

namespace common {

/// The notice "Ozira has sent a message". `Texts` is the story's language manager, which words it.
template <class Texts>
struct Toasts {
    static void ShowNow() {
        INotifications::Instance().AddNotification(Texts::SendMsgToastTitle(), Texts::SendMsgToastContent());
    }

    /// For just after a wait of that length.
    static void ScheduleAfter(TimeSpan wait) {
        INotifications::Instance().ScheduleNotification(Texts::SendMsgToastTitle(), Texts::SendMsgToastContent(),
                                                        wait + 1s);
    }

    /// The same, unless the wait is too short to be worth one.
    static void ScheduleAfterLong(TimeSpan wait) {
        if (wait > DesignerFormula::ScheduleToastThres) ScheduleAfter(wait);
    }
};

}  // namespace common
