#pragma once

#include <string>

#include "common/Enumerations.h"
#include "engine/Enum.h"
#include "engine/Json.h"
#include "engine/Task.h"

namespace dlc {

/// The second story's settings record. It survives a restart.
struct DlcPermanentData {
    common::ELanguage language = common::ELanguage::zh_CN;
    float bgmVolume = 0.5f;
    float soundVolume = 0.5f;
    bool isBgmPlayingInBack = false;
    bool IsValid = false;

    void Fields(auto& field) {
        field("language", language);
        field("bgmVolume", bgmVolume);
        field("soundVolume", soundVolume);
        field("isBgmPlayingInBack", isBgmPlayingInBack);
        field("IsValid", IsValid);
    }

    /// Empty when the game can start from this record.
    std::string WhyNotLoadable() const {
        if (!engine::IsMember(language)) return "the language is unknown";
        if (const std::string key = engine::NonFiniteKey(*this); !key.empty()) return key + " is not a finite number";
        return {};
    }
    /// Sets a choice that is out of range back to its default.
    void SetUnknownChoicesToDefaults() {
        if (!engine::IsMember(language)) language = DlcPermanentData{}.language;
    }
};

/// Whatever holds a share of the settings.
class IDlcPermanentSaveLoader {
public:
    virtual ~IDlcPermanentSaveLoader() = default;

    /// The settings of a new player.
    virtual void Initialize() = 0;
    virtual void Save(DlcPermanentData& settings) = 0;
    /// The record outlives the task.
    virtual Task<> Load(DlcPermanentData& settings) = 0;
};

}  // namespace dlc
