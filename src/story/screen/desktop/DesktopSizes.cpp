/*
 * Turns sizes given for the reference window into sizes for the current one. ApplyDesktopSizes
 * scales texts, panels and corners by the font-size setting, and stores in the facade the sizes
 * for text that is made later. FitDesktopShapes instead works from the window's present height and
 * the laid-out heights, so it has to run again when the window changes. LimitWindowShrinking sets
 * the lower bound for the window itself.
 */
#include "story/screen/desktop/DesktopSizes.h"

#include <cmath>
#include <stdexcept>

#include "common/Extension.h"
#include "common/IntroFade.h"
#include "common/ScreenRules.h"
#include "story/screen/MainUI.h"
#include "ui/Screen.h"

namespace story {
namespace {

using common::Extension::SetAllBorderRadius;

// Font sizes in the reference window.
constexpr float HRM_Refer_4K = 250;
constexpr float Setting_Refer_4K = 45;
constexpr float Message_Refer_4K = 45;
constexpr float SystemMsg_Refer_4K = 30;
constexpr float PlayerChoice_Refer_4K = 45;
constexpr float PlayerInput_Refer_4K = 45;
constexpr float OperationButton_Refer_4K = 54;
constexpr float OperationText_Refer_4K = 28;
constexpr float RestartText_Refer_4K = 62;

// Lengths there.
constexpr float BorderRadius_Refer_4K = 50;
constexpr float OperationButtonBorderRadius_Refer_4K = 16;
constexpr float ScrollerRadius_Refer_4K = 12;
constexpr ui::Size SettingWindow_Refer_4K{810, 540};
constexpr ui::Size OperationWindow_Refer_4K{810, 540};

// The layout is drawn for a square window of this side, and grows with its smaller side. Its smallest words there
// are the switches' "OFF" and "ON".
constexpr float LayoutSide = 960;
constexpr float LayoutSmallestText = 12;

// Widths over heights.
constexpr float InstrumentsAspect = 0.5f;
constexpr float TopButtonAspect = 3.33f;

/// What the reference sizes are multiplied by.
struct Factors {
    // Multiplies text sizes and also the panel windows' limits, so that a panel grows with its
    // text.
    float font;
    // Multiplies corner radii, which vary less with the setting than the text does.
    float radius;
};

// With Large and a scale of 0.5, the font factor is 0.75 and the radius factor 0.5625, so a
// 45-pixel message text becomes 33.75.
Factors FactorsOf(FontSize fontSize, float scale) {
    switch (fontSize) {
        case FontSize::Small: return {0.75f * scale, 0.9f * scale};
        case FontSize::Middle: return {scale, scale};
        case FontSize::Large: return {1.5f * scale, 1.125f * scale};
    }
    // Reached only by a number outside the enum, such as one cast from a saved record.
    throw std::out_of_range{fmt::format("{} is no font size", static_cast<int>(fontSize))};
}

// Sets upper limits and not fixed sizes. At Middle and a scale of 0.5, an 810 by 540 window may
// grow to 405 by 270.
void SizeWindow(const ui::Element& window, ui::Size reference, Factors factors) {
    window.SetMaxWidth(reference.width * factors.font);
    window.SetMaxHeight(reference.height * factors.font);
    SetAllBorderRadius(window, BorderRadius_Refer_4K * factors.radius);
}

// Looks the elements up by name, so these lists must match the names in the layout.
void SizePanels(const ui::Element& root, Factors factors) {
    for (const char* name :
         {"BGMLabel", "RadioLabel", "SoundLabel", "FontSizeTitle", "ChineseToggle", "EnglishToggle", "DarkToggle",
          "LightToggle", "IsPlayInBackToggle", "SmallFontToggle", "MiddleFontToggle", "LargeFontToggle"}) {
        root.Find(name).SetFontSize(Setting_Refer_4K * factors.font);
    }
    for (const char* name :
         {"BtnRestart_ILocalize", "BtnQuit_ILocalize", "RestartYesBtn_ILocalize", "RestartNoBtn_ILocalize"}) {
        const ui::Element button = root.Find(name);
        button.SetFontSize(OperationButton_Refer_4K * factors.font);
        SetAllBorderRadius(button, OperationButtonBorderRadius_Refer_4K * factors.radius);
    }
    root.Find("HintText_ILocalize").SetFontSize(OperationText_Refer_4K * factors.font);
    root.Find("InitializeHint_ILocalize").SetFontSize(RestartText_Refer_4K * factors.font);

    SizeWindow(root.Find("SettingWindow"), SettingWindow_Refer_4K, factors);
    SizeWindow(root.Find("OperationWindow"), OperationWindow_Refer_4K, factors);
    // The restart question shares the menu's limits.
    SizeWindow(root.Find("RestartWindow"), OperationWindow_Refer_4K, factors);
}

// Reads the height that the layout has resolved, so it needs a finished layout. At an aspect of
// 3.33, a button 60 high becomes 199.8 wide.
void KeepAspect(const ui::Element& element, float aspect) {
    element.SetWidth(element.ResolvedHeight() * aspect);
}

}  // namespace

void ApplyDesktopSizes(MainUI& screen, const ui::Element& root, float scale, FontSize fontSize) {
    const Factors factors = FactorsOf(fontSize, scale);
    screen.MsgFontSize = Message_Refer_4K * factors.font;
    screen.SystemMsgFontSize = SystemMsg_Refer_4K * factors.font;
    screen.PlayerChoiceFontSize = PlayerChoice_Refer_4K * factors.font;
    screen.PlayerInputFontSize = PlayerInput_Refer_4K * factors.font;
    screen.BorderRadius = BorderRadius_Refer_4K * factors.radius;

    SizePanels(root, factors);
    // The scroller knobs follow the scale alone, whatever the font-size setting.
    SetAllBorderRadius(screen.MessageWindow.VerticalScroller().Knob(), ScrollerRadius_Refer_4K * scale);
    SetAllBorderRadius(screen.PlayerChoiceWindow.VerticalScroller().Knob(), ScrollerRadius_Refer_4K * scale);
}

void LimitWindowShrinking() {
    // The layout is square, so one side serves as the limit for both width and height.
    const int side = common::SmallestReadableSide(LayoutSmallestText, LayoutSide);
    ui::Screen::SetSmallestSize(side, side);
}

void FitDesktopShapes(const MainUI& screen, const ui::Element& root) {
    KeepAspect(root.Find("Right"), InstrumentsAspect);
    screen.Magnifier().FitToScreen();

    const float heightScale = static_cast<float>(ui::Screen::Height()) / GameWindow_Refer_4K;
    // Follows the window's height and not the font-size setting. At a height of 1080 the factor is
    // 0.5625, which gives 140.625; with a DPI scale of 1.5 that becomes 93.75, cut to 93.
    screen.HRNumLabel.SetFontSize(std::trunc(heightScale * HRM_Refer_4K / MainUI::NowDPIScale()));

    for (const char* name : {"OperationBtn", "SOSBtn", "FCSBtn", "SettingsBtn", "WarningImage"}) {
        KeepAspect(root.Find(name), TopButtonAspect);
    }
    common::FitIntroPictures(screen.StudioLogoVE, root.Find("FadeInOut"));
}

}  // namespace story
