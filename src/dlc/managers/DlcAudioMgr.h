#pragma once

#include "common/SingletonMono.h"
#include "common/StoryAudio.h"
#include "dlc/managers/DlcPermanentData.h"
#include "dlc/managers/DlcProgressData.h"

namespace dlc {

/// The second story's music and sounds. Of its settings only the music in the background is saved.
class DlcAudioMgr final : public common::SingletonMono<DlcAudioMgr, common::StoryAudio>,
                          public IDlcPermanentSaveLoader,
                          public IDlcProgressSaveLoader {
public:
    DlcAudioMgr();

    /// The story's own track of that id, or else the main story's. Null when there is neither.
    static std::shared_ptr<const engine::AudioClip> FindMusic(std::string_view musicId);

    /// The window has no volume controls to set up.
    void InitialVolumeSettings() {}

    void Initialize() override { ResetSettings(); }
    void Save(DlcPermanentData& settings) override;
    Task<> Load(DlcPermanentData& settings) override;

    void Initialize(DlcProgressData&) override { StartDefaultMusic(); }
    void Save(DlcProgressData& progress) override;
    /// The saved track starts when loading is over.
    Task<> Load(DlcProgressData& progress) override;
};

}  // namespace dlc
