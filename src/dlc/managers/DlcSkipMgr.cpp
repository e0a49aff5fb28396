/*
 * Watches for Left Shift on each update once loading is over and, if the shown window may skip,
 * ends its wait in `DlcTimeMgr` before cancelling its message wait in `DlcMessageMgr`.
 */
#include "dlc/managers/DlcSkipMgr.h"

#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/managers/DlcTimeMgr.h"
#include "engine/Input.h"

namespace dlc {

void DlcSkipMgr::OnUpdate() {
    const auto& game = *DlcGameMgr::instance;
    if (!game.GameLoadOver() || !game.NowKey || !engine::KeyWentDown(engine::Key::LeftShift)) return;

    auto& time = *DlcTimeMgr::instance;
    if (!time.PlayerCanSkip(*game.NowKey)) return;
    time.SkipWait(*game.NowKey);
    DlcMessageMgr::instance->CancelMessageSendWait(*game.NowKey);
}

}  // namespace dlc
