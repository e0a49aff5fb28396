/*
 * Builds the phone's chat screen and connects it to MainUI. Initialize loads the layout, sizes and
 * styles it from one set of metrics, creates the helper objects and then subscribes them to
 * MainUI's events. Calls for typed input go on to the input tab and calls for highlights to
 * TutorialHighlights. After loading, OnUpdate keeps the magnified image fitted and the banned
 * switches dimmed.
 */
#include "story/screen/MobileUIController.h"

#include "story/managers/AudioMgr.h"
#include "story/managers/GameMgr.h"
#include "story/managers/TimeMgr.h"
#include "story/screen/ScreenBindings.h"
#include "story/screen/phone/InputTab.h"
#include "story/screen/phone/LowerArea.h"
#include "story/screen/phone/PhonePanels.h"
#include "story/screen/phone/PhoneSizes.h"
#include "ui/Document.h"
#include "ui/Screen.h"

namespace story {
namespace {

/// Of its frame.
constexpr float FullBarPercent = 97.2f;

// Takes the same metrics as the layout, so message text and bubble corners scale along with the
// rest of the screen.
void SetMessageSizes(MainUI& screen, PhoneMetrics metrics) {
    screen.MsgFontSize = metrics.Scaled(30);
    screen.SystemMsgFontSize = metrics.Scaled(20);
    screen.PlayerChoiceFontSize = metrics.Scaled(30);
    screen.PlayerInputFontSize = metrics.Scaled(30);
    screen.BorderRadius = metrics.Scaled(30);
}

}  // namespace

// Defaulted here because the header merely forward-declares the helpers, and their unique_ptr
// members need the complete types to delete them.
MobileUIController::MobileUIController() = default;
MobileUIController::~MobileUIController() = default;

float MobileUIController::NowWidthScale() {
    // The cast makes this a floating-point division: a screen half as wide as the reference gives
    // 0.5.
    return static_cast<float>(ui::Screen::Width()) / PhoneMetrics::ReferGameWindowWidth;
}

void MobileUIController::Initialize(MainUI& mgr) {
    // Set first, because BindTab and BindRadioPin subscribe through it.
    uiMgr = &mgr;
    uiAsset = ui::Template::Load(uiAssetPath);
    auto& document = *Host().Find<ui::Document>();
    document.SetLayout(uiAsset);
    uiRoot = document.Root();

    const auto metrics = PhoneMetrics::OfScreen();
    LayOutPhoneScreen(uiRoot, metrics);
    StylePhoneScreen(uiRoot);
    SetMessageSizes(mgr, metrics);

    // The lower area and the tab are both given the highlights by reference, so these are created
    // first. Being declared first in the class, they are also destroyed last.
    highlights = std::make_unique<TutorialHighlights>(*this, uiRoot);
    lowerArea = std::make_unique<LowerArea>(*this, uiRoot, metrics, *highlights);
    tab = std::make_unique<InputTab>(*this, uiRoot, colors, *highlights);
    // Comes before StartAnimators, whose TogglePointsAni(false) raises an event that the tab then
    // already hears.
    BindTab();

    BindSharedElements(mgr, uiRoot);
    BindResourceBars(mgr, uiRoot, BarAxis::Horizontal, FullBarPercent);
    // The phone passes a fixed theme and adds no warning animator, so ToggleWarningAni returns at
    // once on this screen.
    StartAnimators(mgr, uiRoot, UITheme::Black);
    AddDeviceSwitches(mgr, uiRoot, UITheme::Black);
    BindRadioPin();
    TrackPointer(mgr.MessageWindow.Parent(), mgr.PointerInMessageWindow);
    TrackPointer(mgr.PlayerChoiceWindow.Parent(), mgr.PointerInChoiceWindow);

    AudioMgr::instance->InitialVolumeSettings();
    BindPhonePanels(*this, uiRoot);
    BindSkipAndTestButtons(mgr, uiRoot);
}

void MobileUIController::RequireInput(std::function<void(const std::string&)> onFinishInput) {
    // Without a tab the callback is dropped uncalled.
    if (tab) tab->RequireInput(std::move(onFinishInput));
}

void MobileUIController::CancelInput() {
    if (tab) tab->CancelInput();
}

void MobileUIController::HighlightHRMBtn() {
    // The device names match the keys in AddDeviceSwitches, including the capitals of RADIO.
    if (highlights) highlights->HighlightDevice("HRM");
}

void MobileUIController::HighlightEOGBtn() {
    if (highlights) highlights->HighlightDevice("EOG");
}

void MobileUIController::HighlightEHBtn() {
    if (highlights) highlights->HighlightDevice("EH");
}

void MobileUIController::HighlightRadioBtn() {
    if (highlights) highlights->HighlightDevice("RADIO");
}

void MobileUIController::HighlightTabInput() {
    if (highlights) highlights->HighlightTabInput();
}

void MobileUIController::OnUpdate() {
    if (!uiMgr || !GameMgr::IsLoadOver()) return;
    uiMgr->Magnifier().FitToScreen();
    bannedSwitches.DimBannedSwitches(*uiMgr);
}

void MobileUIController::BindTab() {
    // bind_front stores the raw pointer to the present tab, so the tab must not be replaced while
    // these subscriptions last.
    uiMgr->OnTogglePointsAni.Subscribe(*this, std::bind_front(&InputTab::OnTogglePointsAni, tab.get()));
    uiMgr->OnPlayerChoiceAdded.Subscribe(*this, std::bind_front(&InputTab::OnPlayerChoiceAdded, tab.get()));
    uiMgr->OnEnterWaitTime.Subscribe(*this, [this] { tab->OnEnterWaitTime(); });
    uiMgr->OnEnterInvisibleChoice.Subscribe(*this, [this] { tab->OnEnterInvisibleChoice(); });
    TimeMgr::instance->OnClearAllOption.Subscribe(*this, [this] { tab->OnClearAllOption(); });
}

void MobileUIController::BindRadioPin() {
    const auto pin = uiRoot.Find("RadioBar").Find<ui::Slider>();
    // The pin has to be dragged: a tap on the scale would skip the tuning.
    pin.Track().SetPickable(false);
    // The lambdas hold their own copy of the slider. Positions pass in the slider's own units,
    // with no conversion on either side.
    uiMgr->OnGetRadioPos.Subscribe(*this, [pin](float& position) { position = pin.Value(); });
    uiMgr->OnSetRadioPos.Subscribe(*this, [pin](float position) { pin.SetValue(position); });
    pin.OnChange(*this, [this](float position) { uiMgr->CallNewSetRadioPin(position); });
}

// Here the flag means pressed, where the desktop's version means hovered. It is captured by
// reference and belongs to MainUI, which must outlive the handlers.
void MobileUIController::TrackPointer(const ui::Element& area, bool& isPressed) {
    area.OnPointerDown(*this, [&isPressed](const auto&) { isPressed = true; });
    area.OnPointerUp(*this, [&isPressed](const auto&) { isPressed = false; });
}

}  // namespace story
