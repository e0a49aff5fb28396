/*
 * Builds the desktop's chat screen in two stages. Initialize(MainUI&) loads the layout, finds the
 * elements and subscribes to the events. Then the save interface, through Initialize(const
 * UISaveData*) or Load, sets theme and font size and calls ApplySettings, which needs the bound
 * root. OnStart may size and show the window before either stage. From then on OnUpdate reacts to
 * resizing, to an opened image and to banned switches.
 */
#include "story/screen/PCUIController.h"

#include "common/PlatformTool.h"
#include "story/managers/AudioMgr.h"
#include "story/managers/GameMgr.h"
#include "story/managers/LocalizationMgr.h"
#include "story/screen/ScreenBindings.h"
#include "story/screen/desktop/DesktopPanels.h"
#include "story/screen/desktop/DesktopSizes.h"
#include "ui/Document.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace story {
namespace {

using common::ELanguage;

/// A full bar's share of its parent's height.
constexpr float FullBarPercent = 91.5f;

// What ApplyStyleSheet applies for one theme.
struct Look {
    UITheme theme;
    std::string_view styleSheet;
    engine::Color background;
};

constexpr Look Looks[] = {
    {UITheme::White, "UITheme/WhiteTheme", engine::Color::FromRgb(0xEEEEEE)},
    {UITheme::Black, "UITheme/BlackTheme", engine::Color::FromRgb(0x202020)},
};

ui::Document& DocumentOf(const engine::Component& controller) {
    return *engine::Handle{controller.Host().Find<ui::Document>()};
}

}  // namespace

void PCUIController::OnStart() {
    // The first frame of the game shows nothing but the intro's backdrop. So the window shows at once, at its size and
    // in that colour, rather than after the screen has been built behind the backdrop in the frames that follow.
    auto* window = engine::Services::Current().Find<ui::Window>();
    // Leaving here keeps sizedAtStart false, so Initialize does the sizing instead.
    if (!window || window->IsShown()) return;
    HandleResolution();
    sizedAtStart = true;
    ui::Screen::SetBackgroundColor(IntroBackdrop);
    window->Show();
}

void PCUIController::Initialize(MainUI& mgr) {
    uiMgr = mgr;
    uiAsset = ui::Template::Load(uiAssetPath);
    DocumentOf(*this).SetLayout(uiAsset);
    uiRoot = DocumentOf(*this).Root();

    BindVEs();
    // Must precede HandleSizeScale, which works from the resolution class that this sets.
    if (!sizedAtStart) HandleResolution();
    HandleSizeScale();
    InitResBarEvent();
    radioPin.Bind(*this, mgr, uiRoot);
    InitTopPanels();
    TrackPointer(mgr.MessageWindow.Parent(), mgr.PointerInMessageWindow);
    TrackPointer(mgr.PlayerChoiceWindow.Parent(), mgr.PointerInChoiceWindow);
    // There is no input tab here as on the phone: a click on the option's own button confirms the
    // reply.
    mgr.OnPlayerChoiceAdded.Subscribe(
        *this, [this](ui::Button option, std::function<void()> confirm) { option.OnClick(*this, std::move(confirm)); });

    // The answer is not needed, since DoUpdate follows in either case.
    screenSize.SizeChanged();
    DoUpdate();
}

void PCUIController::BindVEs() {
    BindSharedElements(*uiMgr, uiRoot);
    uiMgr->StudioLogoVE = uiRoot.Find("StudioLogo");
}

void PCUIController::HandleResolution() {
    resolutionClass = common::SetSquareWindow(common::MainWindowSides);
    LimitWindowShrinking();
}

float PCUIController::NowResolution() const {
    return static_cast<float>(common::MainWindowSides.For(resolutionClass));
}

float PCUIController::NowWidthScale() const {
    return NowResolution() / GameWindow_Refer_4K;
}

void PCUIController::HandleSizeScale() {
    // The window's side is in pixels, so the DPI scale is divided out: a width scale of 0.5 on a
    // display at 1.25 gives 0.4.
    ApplyDesktopSizes(*uiMgr, uiRoot, NowWidthScale() / common::PlatformTool::NowDPIScale(), nowFontSize);
}

void PCUIController::InitResBarEvent() {
    // These bars grow in height: a fraction of 0.5 becomes 45.75 percent of the parent.
    BindResourceBars(*uiMgr, uiRoot, BarAxis::Vertical, FullBarPercent);
}

void PCUIController::InitTopPanels() {
    BindPanelButtons(*this, uiRoot);
    AudioMgr::instance->InitialVolumeSettings();
}

void PCUIController::TrackPointer(const ui::Element& area, bool& isInside) {
    area.OnPointerEnter(*this, [&isInside](const ui::PointerEvent&) { isInside = true; });
    area.OnPointerLeave(*this, [&isInside](const ui::PointerEvent&) { isInside = false; });
}

// Ignores its argument and sets the defaults. The theme becomes Black here although the member
// starts as White, and the language is the one that LocalizationMgr reports.
void PCUIController::Initialize(const UISaveData* /*uiSaveData*/) {
    nowUITheme = UITheme::Black;
    nowFontSize = FontSize::Middle;
    ApplySettings(LocalizationMgr::NowLanguage());
}

void PCUIController::Save(UISaveData& uiSaveData) {
    // MainUI::Save sets this flag too, and otherwise the two write different fields.
    uiSaveData.IsValid = true;
    uiSaveData.uiTheme = nowUITheme;
    uiSaveData.fontSize = nowFontSize;
}

Task<> PCUIController::Load(UISaveData& uiSaveData) {
    // Both members are set before ApplySettings, which reads them rather than taking them as
    // arguments.
    nowUITheme = uiSaveData.uiTheme;
    nowFontSize = uiSaveData.fontSize;
    engine::Log("加载UI主题：{}", engine::NameOf(nowUITheme));  // loading the theme
    ApplySettings(uiSaveData.language);
    co_return;
}

void PCUIController::ApplySettings(ELanguage language) {
    InitAnis(nowUITheme);
    InitSettingPanels(nowUITheme, language, nowFontSize);
    // Repeated after Initialize, because the font size may have changed since then.
    HandleSizeScale();
    ApplyStyleSheet();
}

// Can follow an earlier run: ReplaceAnimator clears the animator that a handle held before.
void PCUIController::InitAnis(UITheme uiTheme) {
    StartAnimators(*uiMgr, uiRoot, uiTheme);
    AddWarningAnimator(*uiMgr, uiRoot, uiTheme);
    AddDeviceSwitches(*uiMgr, uiRoot, uiTheme);
}

// Ticks the options that are in force and gives each its action. The actions capture their value
// by copy, because they run after this method has returned.
void PCUIController::InitSettingPanels(UITheme uiTheme, ELanguage nowLanguage, FontSize fontSize) {
    const auto language = [&](std::string_view toggle, ELanguage value) {
        return SettingOption{toggle, value == nowLanguage, [value] { LocalizationMgr::SetUserLanguage(value); }};
    };
    const auto theme = [&](std::string_view toggle, UITheme value) {
        return SettingOption{toggle, value == uiTheme, [this, value] { ChangeUITheme(value); }};
    };
    const auto size = [&](std::string_view toggle, FontSize value) {
        // Just stores the size, as ChangeUITheme does the theme. The text changes when
        // HandleSizeScale next runs.
        return SettingOption{toggle, value == fontSize, [this, value] { nowFontSize = value; }};
    };

    const ui::Element panel = uiRoot.Find("SettingPanel");
    BindSetting(*this, panel, {language("ChineseToggle", ELanguage::zh_CN), language("EnglishToggle", ELanguage::en)});
    BindSetting(*this, panel, {theme("DarkToggle", UITheme::Black), theme("LightToggle", UITheme::White)});
    BindSetting(*this, panel,
                {size("SmallFontToggle", FontSize::Small), size("MiddleFontToggle", FontSize::Middle),
                 size("LargeFontToggle", FontSize::Large)});
}

// Replaces the intro's background colour with the theme's. A theme without a row in Looks would
// leave both the style sheet and the colour as they are.
void PCUIController::ApplyStyleSheet() {
    for (const Look& look : Looks) {
        if (look.theme != nowUITheme) continue;
        DocumentOf(*this).AddStyleSheet(look.styleSheet);
        ui::Screen::SetBackgroundColor(look.background);
    }
}

void PCUIController::BindBgmPlayingInBackground(bool isPlayInBack) {
    const auto toggle = uiRoot.Find<ui::Toggle>("IsPlayInBackToggle");
    // Without notifying, so that showing the stored setting neither plays the click sound nor
    // writes the value back.
    toggle.SetValueWithoutNotify(isPlayInBack);
    toggle.OnChange(*this, [](bool value) {
        AudioMgr& audio = *AudioMgr::instance;
        audio.PlayBtnClickSound();
        audio.ChangeIsBgmPlayingInBack(value);
    });
}

void PCUIController::SetScrollerVisible(bool visible) const {
    uiRoot.Find<ui::Scroller>().SetVisible(visible);
}

void PCUIController::DoUpdate() const {
    FitDesktopShapes(*uiMgr, uiRoot);
}

void PCUIController::OnUpdate() {
    if (!uiMgr || !GameMgr::IsLoadOver()) return;

    // Asked once and kept, since two decisions below depend on the same answer.
    const bool resized = screenSize.SizeChanged();
    if (resized) Spawn(common::ScrollToEndAfterResize(uiMgr->MessageWindow));

    const bool isMagnifying = uiMgr->ImageMask.Displayed();
    // Refits when an image opens, not while it stays open: for a mask that is hidden, shown,
    // shown, DoUpdate runs in the second frame alone.
    if (resized || (isMagnifying && !wasMagnifying)) DoUpdate();
    // Updated after the test, which compares this frame with the one before.
    wasMagnifying = isMagnifying;

    bannedSwitches.DimBannedSwitches(*uiMgr);
}

}  // namespace story
