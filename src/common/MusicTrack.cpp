/*
 * Finds music clips and cross-fades between them in a cancellable task. Volume and fade are stored
 * apart and multiplied whenever either changes: 0.5 at a fade of 0.4 plays at 0.2.
 */
#include "common/MusicTrack.h"

#include "common/ResMgr.h"
#include "engine/Log.h"
#include "engine/Tween.h"

namespace common {

std::shared_ptr<const engine::AudioClip> FindMusic(const std::vector<std::string>& folders, std::string_view musicId) {
    // Copied on purpose, since `append` alters the string.
    for (std::string path : folders) {
        if (auto clip = ResMgr::Load<engine::AudioClip>(path.append(musicId))) return clip;
    }
    return nullptr;
}

MusicTrack::MusicTrack(const engine::Scope* owner, std::vector<std::string> folders)
    : folders(std::move(folders)), changing(owner) {
    source.loop = true;
}

void MusicTrack::Change(std::string musicId) {
    id = std::move(musicId);
    awaitsStart = false;
    // Two fades at once would both write `fade`. The new one carries on from the value the
    // cancelled one had reached.
    changing.Cancel();
    changing.Spawn(CrossFade());
}

void MusicTrack::Restore(std::string musicId) {
    id = std::move(musicId);
    awaitsStart = true;
}

void MusicTrack::StartRestored() {
    // `Change` clears the flag, so a second call does nothing.
    if (awaitsStart) Change(id);
}

void MusicTrack::SetVolume(float newVolume) {
    volume = newVolume;
    source.SetVolume(volume * fade);
}

Task<> MusicTrack::CrossFade() {
    if (source.IsPlaying()) co_await FadeTo(0);

    source.SetClip(FindMusic(folders, id));
    if (!source.Clip()) {
        engine::LogError("AudioMgr.Load当前背景音乐为空，无法播放！");  // there is no such track
        co_return;
    }
    // Silences the source before it plays, so that the track does not start with a burst.
    SetFade(0);
    source.Play();
    co_await FadeTo(1);
}

Task<> MusicTrack::FadeTo(float target) {
    return engine::Tween(fade, target, TimeSpan::FromSeconds(fadeTime), [this](float value) { SetFade(value); });
}

void MusicTrack::SetFade(float newFade) {
    fade = newFade;
    source.SetVolume(volume * fade);
}

}  // namespace common
