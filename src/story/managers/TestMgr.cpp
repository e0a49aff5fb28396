/*
 * Once loading is over, passes a press of the current mode's skip key to TimeMgr, which decides
 * whether skipping is allowed.
 */
#include "story/managers/TestMgr.h"

#include "engine/Input.h"
#include "story/managers/DailyPartMgr.h"
#include "story/managers/GameMgr.h"
#include "story/managers/TimeMgr.h"

namespace story {

void TestMgr::OnUpdate() {
    if (!GameMgr::IsLoadOver()) return;
    const auto skipKey = DailyPartMgr::instance->DailyIsUndergoing() ? engine::Key::RightAlt : engine::Key::LeftShift;
    if (engine::KeyWentDown(skipKey)) TimeMgr::instance->SkipWait();
}

}  // namespace story
