#pragma once

#include "common/Enumerations.h"
#include "engine/Task.h"

namespace story {

enum class UITheme { White = 0, Black = 1 };
enum class FontSize { Small = 0, Middle = 1, Large = 2 };

/// The main story's settings, and the endings reached: all that a restart keeps.
struct UISaveData {
    common::ELanguage language = common::ELanguage::zh_CN;
    UITheme uiTheme = UITheme::Black;
    FontSize fontSize = FontSize::Middle;
    /// True in every record that a save has written.
    bool IsValid = false;
    float bgmVolume = 0.5f;
    float radioVolume = 0.5f;
    float soundVolume = 0.5f;
    bool isBgmPlayingInBack = false;
    bool skipButtonState = false;
    bool end1 = false;
    bool end2 = false;
    bool end3 = false;
    bool end4 = false;
    bool end5 = false;

    /// What would stop the screen from being set up with it; empty when nothing would.
    std::string WhyNotLoadable() const;
    /// Sets the language, theme or font size back to its default where it is out of range.
    void SetUnknownChoicesToDefaults();

    void Fields(auto& field) {
        field("language", language);
        field("uiTheme", uiTheme);
        field("fontSize", fontSize);
        field("IsValid", IsValid);
        field("bgmVolume", bgmVolume);
        field("radioVolume", radioVolume);
        field("soundVolume", soundVolume);
        field("isBgmPlayingInBack", isBgmPlayingInBack);
        field("skipButtonState", skipButtonState);
        field("end1", end1);
        field("end2", end2);
        field("end3", end3);
        field("end4", end4);
        field("end5", end5);
    }
};

/// A component that holds some of the settings.
class IUISaveLoader {
public:
    virtual ~IUISaveLoader() = default;

    /// Sets it up for a player without a valid record. The record is not read, and may be null.
    virtual void Initialize(const UISaveData* uiSaveData) = 0;
    virtual void Save(UISaveData& uiSaveData) = 0;
    /// Sets it up from a valid record, which outlives the task.
    virtual Task<> Load(UISaveData& uiSaveData) = 0;
};

}  // namespace story
