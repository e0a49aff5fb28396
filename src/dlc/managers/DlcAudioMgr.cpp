/*
 * Looks for music in the second story's folder and then the main story's, and carries two things
 * through saves: whether music plays in the background, and the current track's id.
 */
#include "dlc/managers/DlcAudioMgr.h"

#include "common/ResourcesPathConfig.h"
#include "dlc/managers/DlcGameMgr.h"

namespace dlc {
namespace {

std::vector<std::string> MusicFolders() {
    return {common::ResourcesPathConfig::DlcMusicPathPrefix, common::ResourcesPathConfig::MusicPathPrefix};
}

}  // namespace

DlcAudioMgr::DlcAudioMgr() : SingletonMono(MusicFolders()) {}

std::shared_ptr<const engine::AudioClip> DlcAudioMgr::FindMusic(std::string_view musicId) {
    return common::FindMusic(MusicFolders(), musicId);
}

void DlcAudioMgr::Save(DlcPermanentData& settings) {
    settings.isBgmPlayingInBack = IsBGMusicPlayingInBack();
}

Task<> DlcAudioMgr::Load(DlcPermanentData& settings) {
    co_await engine::NextFrame();
    ChangeIsBgmPlayingInBack(settings.isBgmPlayingInBack);
}

void DlcAudioMgr::Save(DlcProgressData& progress) {
    progress.bgMusicId = NowBGMusicId();
}

Task<> DlcAudioMgr::Load(DlcProgressData& progress) {
    co_await engine::NextFrame();
    RestoreMusic(progress.bgMusicId);
    // The track is only restored above. Its start hangs on OnGameLoadOver, so this subscription
    // has to be made before that event fires.
    DlcGameMgr::instance->OnGameLoadOver.Subscribe(*this, [this] { StartRestoredMusic(); });
}

}  // namespace dlc
