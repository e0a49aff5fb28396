/*
 * Ends or restarts the story, sets up its oxygen ending and notes achievements, all through the
 * managers. RestartGame and EndMark stop after their effect, since FinalCommand does not call
 * Continue, while the other two let the block go on.
 */
#include "story/commands/EndingCommands.h"

#include "engine/Log.h"
#include "story/managers/DataMgr.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/GameMgr.h"
#include "story/managers/PlayerData.h"

namespace story {

OziraCommand* RestartGame::GetNextCommand() {
    engine::LogWarning("尝试通过RestartGame GetNextCommand，逻辑不合法！");  // nothing follows a restart
    return nullptr;
}

void RestartGame::Apply() {
    GameMgr::instance->RestartStory();
}

OziraCommand* EndMark::GetNextCommand() {
    engine::LogWarning("尝试通过EndMark GetNextCommand，但已无后续Command。");  // nothing follows the end
    return nullptr;
}

void EndMark::Apply() {
    auto& gameMgr = *GameMgr::instance;
    FlowchartMgr::instance->SetGameHasOver(true);
    // Saving is cancelled first, so that the story cleared next is not written again.
    gameMgr.SetCancelSave(true);
    gameMgr.ClearStory();
}

ConfigSpecialEnd::ConfigSpecialEnd() : o2RunOutFlowchartName(DefaultO2RunOutFlowchartName) {}

void ConfigSpecialEnd::Apply() {
    auto& flowchartMgr = *FlowchartMgr::instance;
    engine::Log("! 配置层：{}", Describe());
    // The flag is inverted: allowing the ending marks the game as not over, and forbidding it sets
    // the same mark as EndMark does.
    flowchartMgr.SetGameHasOver(!setCanTrigger);
    flowchartMgr.SetO2RunOutFlowchartName(o2RunOutFlowchartName);
}

/// "Turns the oxygen ending on (or off), and sets its flowchart to ..."
std::string ConfigSpecialEnd::Describe() const {
    return fmt::format("{}特殊插入结局（比如氧气耗尽死亡）的触发，设置氧气Flowchart跳转为 {}",
                       setCanTrigger ? "开启" : "关闭", o2RunOutFlowchartName);
}

void GetAchievement::Apply() {
    DataMgr::instance->SetAchievementToGet(achievementId);
}

}  // namespace story
