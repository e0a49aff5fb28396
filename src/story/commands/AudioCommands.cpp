/*
 * Checks the music that story commands name, and passes their effects on to the audio and radio
 * managers. An id must first not be empty and then name music that loads, before the inherited
 * check runs.
 */
#include "story/commands/AudioCommands.h"

#include "story/managers/AudioMgr.h"
#include "story/managers/PlayerInteractMgr.h"

namespace story {

bool MusicCommand::CheckValid() {
    if (musicId.empty()) {
        engine::LogError("音乐索引ID为空，请检查！");  // no music is named
        return false;
    }
    if (!LoadMusic(musicId)) {
        // The detail is a virtual call, so that a subclass can add its id; the base adds nothing.
        engine::LogError("找不到对应ID的音乐资源，请检查！{}", MissingMusicDetail());  // there is no such music
        return false;
    }
    return EffectCommand::CheckValid();
}

std::string ChangeBGMusic::GetSummary() const {
    return musicId.empty() ? "<color=red>切换背景音乐为空！</color>" : "# 切换背景音乐为：" + musicId;
}

void ChangeBGMusic::Apply() {
    AudioMgr::instance->ChangeBGMusic(musicId);
}

void ChangeRadioMusic::Apply() {
    PlayerInteractMgr::instance->ChangeNowRadioMusic(musicId);
}

void EnableRadioMusic::Apply() {
    // The radio is left as it was, but EffectCommand::Run still continues the block after this
    // return.
    if (musicId.empty()) return engine::LogError("配置的音乐ID为空，请检查！");  // no music is named
    PlayerInteractMgr::instance->EnableRadioMusic(musicId, initQuality, finalPosPercentOffset);
}

void DisableRadioMusic::Apply() {
    PlayerInteractMgr::instance->DisableRadioMusic();
}

}  // namespace story
