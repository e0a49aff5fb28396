/*
 * Changes the music, sets whether waits may be skipped, and starts the story over. The first two
 * only supply an effect, which EffectCommand applies both live and in the catch-up. The restart is
 * a halt that leads to no next command.
 */
#include "dlc/commands/GameCommands.h"

#include "common/commands/Jumps.h"
#include "dlc/managers/DlcAudioMgr.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcTimeMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "engine/Tween.h"

namespace dlc {
namespace {

void LogRestart() {
    engine::Log("################重启游戏。#################");
}

}  // namespace

std::string ChangeBGMusic::GetSummary() const {
    if (musicId.empty()) return "<color=red>【切换背景音乐】Error:切换背景音乐为空！</color>";
    return "【切换背景音乐】切换背景音乐为：" + musicId;
}

bool ChangeBGMusic::CheckValid() {
    if (musicId.empty()) {
        engine::LogError("音乐索引ID为空，请检查！");  // no id
        return false;
    }
    if (!DlcAudioMgr::FindMusic(musicId)) {
        engine::LogError("找不到对应ID的音乐资源，请检查！");  // no such clip
        return false;
    }
    // Even with a known clip, the command is invalid as the last of its block.
    return !IsLast();
}

void ChangeBGMusic::Apply() {
    DlcAudioMgr::instance->ChangeBGMusic(musicId);
}

std::string ConfigPlayerSkip::GetSummary() const {
    return fmt::format("【配置是否能跳过】 {}玩家跳过 ", setValue ? "开启" : "关闭");
}

void ConfigPlayerSkip::Apply() {
    DlcTimeMgr::instance->SetPlayerCanSkip(WindowKey(), setValue);
}

bool RestartGame::CheckValid() {
    return EndsItsBranch(*this);
}

DlcOziraCommand* RestartGame::GetNextCommand() {
    engine::LogWarning("尝试通过RestartGame GetNextCommand，逻辑不合法！");  // nothing follows a restart
    return nullptr;
}

// Animations and tweens are stopped before the story is thrown away. A failed save is only logged,
// so it does not keep the restart from happening.
void RestartGame::Run() {
    auto& game = *DlcGameMgr::instance;
    LogRestart();
    MainDlcUI::instance->CancelAllAniLoop();
    engine::StopAllTweens();

    RegisterCommandInfo();  // should the game be killed before the files are gone, it restarts at the next start
    engine::LogFailureOf([&] { game.NowToSave(); });
    game.StartStoryOver();
}

// The replayed restart neither records a position nor saves first.
void RestartGame::LoadToDo(DlcLoadData& /*data*/) {
    LogRestart();
    DlcGameMgr::instance->StartStoryOver();
}

}  // namespace dlc
