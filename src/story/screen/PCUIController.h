#pragma once

#include <string>

#include "common/ResolutionClass.h"
#include "common/ScreenRules.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "story/screen/ScreenBindings.h"
#include "story/screen/UISaveData.h"
#include "story/screen/desktop/RadioPin.h"
#include "ui/Template.h"

namespace story {

class MainUI;

/// Lays out and binds the desktop's chat screen, and holds its two settings: the theme and the font size.
/// It needs a `ui::Document` on its own object.
class PCUIController final : public engine::Component, public IUISaveLoader {
public:
    /// The colour of the intro's backdrop, which covers the whole window while the screen loads behind it.
    static constexpr engine::Color IntroBackdrop = engine::Color::FromRgb(0x141517);

    void Fields(auto& field) { field("uiAsset", uiAssetPath); }

    /// Binds the screen. It comes before the settings are restored, which set its sliders and bars.
    void Initialize(MainUI& mgr);
    const ui::Template& UIAsset() const { return uiAsset; }
    ui::Element UIRoot() const { return uiRoot; }

    void Initialize(const UISaveData* uiSaveData) override;
    void Save(UISaveData& uiSaveData) override;
    Task<> Load(UISaveData& uiSaveData) override;

    /// Shows the setting on its toggle, and lets the player change it. For the audio manager, at every start.
    void BindBgmPlayingInBackground(bool isPlayInBack);

    UITheme NowUITheme() const { return nowUITheme; }
    /// Shows from the next scene load on.
    void ChangeUITheme(UITheme newUITheme) { nowUITheme = newUITheme; }
    FontSize NowFontSize() const { return nowFontSize; }

    /// The side of this size class's window, in pixels, and that side over the one that the sizes were designed for.
    float NowResolution() const;
    float NowWidthScale() const;

    void SetRadioPin(float percent) const { radioPin.SetPosition(percent); }
    void SetScrollerVisible(bool visible) const;
    /// Fits to the window all that keeps a shape.
    void DoUpdate() const;
    void DoLocalize(const common::InterfaceTexts& keyValue) const { common::DoLocalize(uiRoot, keyValue); }

private:
    void OnStart() override;
    void OnUpdate() override;

    void BindVEs();
    void HandleResolution();
    void HandleSizeScale();
    void InitResBarEvent();
    void InitTopPanels();
    void TrackPointer(const ui::Element& area, bool& isInside);

    void ApplySettings(common::ELanguage language);
    void InitAnis(UITheme uiTheme);
    void InitSettingPanels(UITheme uiTheme, common::ELanguage nowLanguage, FontSize fontSize);
    void ApplyStyleSheet();

    std::string uiAssetPath = "Layouts/Desktop/ChatScreen";
    ui::Template uiAsset;
    engine::Handle<MainUI> uiMgr;
    ui::Element uiRoot;
    RadioPin radioPin;

    UITheme nowUITheme = UITheme::White;
    FontSize nowFontSize = FontSize::Middle;
    common::EResolutionClass resolutionClass = common::EResolutionClass::_1080P;
    common::ScreenSizeWatcher screenSize;
    bool wasMagnifying = false;
    bool sizedAtStart = false;
    BannedSwitchDimmer bannedSwitches;
};

}  // namespace story
