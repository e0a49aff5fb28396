// Setting the window up.

#include "dlc/screen/PCDlcUIController.h"

#include "common/IntroFade.h"
#include "common/PlatformTool.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "ui/Document.h"
#include "ui/Screen.h"

namespace dlc {
namespace {

// The side of the square window for each class of display, used where the platform is no phone.
constexpr common::SizeByClass WindowSides{.on4K = 1440, .on2K = 720, .on1080P = 600};
constexpr auto BackgroundColour = engine::Color::FromRgb(0x202020);

// Layout pixels at the scale 1.
constexpr float GameWindow_Refer_4K = 1440;
// These sizes suit a window 1440 wide; `HandleSizeScale` adapts them to the actual one.
constexpr float SystemMsg_Refer_4K = 15;
constexpr float Message_Refer_4K = 20;
constexpr float PlayerChoice_Refer_4K = 20;
constexpr float PlayerInput_Refer_4K = 20;
constexpr float BorderRadius_Refer_4K = 20;

}  // namespace

void PCDlcUIController::Fields(engine::FieldReader& field) {
    field("uiAsset", uiAsset);
}

// The order matters. The manager is stored first because the helpers dereference it, the layout is
// set before its root is searched, and the elements are bound before anything attaches handlers to
// them.
void PCDlcUIController::Initialize(MainDlcUI& mgr) {
    dlcUIMgr = mgr;
    const engine::Handle document{Host().Find<ui::Document>()};
    document->SetLayout(uiAsset);
    uiRoot = document->Root();

    BindVEs();
    // Picks the resolution class that the scale in the next call is computed from.
    HandleResolution();
    HandleSizeScale();
    mgr.InitCharacterSettingWindow();

    // The flags are passed by reference, so the handlers update the manager's own fields.
    BindHover(BarType::MessageBar, mgr.MessageBar, mgr.MouseInMessageBar);
    BindHover(BarType::PlayerInteractBar, mgr.PlayerInteractBar, mgr.MouseInPlayerInteractBar);
    BindHover(BarType::CharacterBar, mgr.CharacterBar, mgr.MouseInCharacterBar);
    mgr.QuitBtnMask.OnClick(*this, [this] { OnQuitBtnMaskClick(); });
    // Each option gets its own confirm action when it is announced; options added before this
    // subscription would have no click handler.
    mgr.OnPlayerChoiceAdded.Subscribe(*this, [this](const ui::Button& option, const std::function<void()>& confirm) {
        option.OnClick(*this, confirm);
    });

    DlcMessageMgr::instance->RequireSearchInput();
    // Hides the search on Android, and throws on a platform that is neither desktop nor Android.
    mgr.SearchInputField.SetDisplayed(HasKeyboard());
    // The intro's backdrop hides the window from its first frame on, while the chats are restored behind it.
    studioLogoImg.Parent().SetDisplayed(common::PlatformTool::IsDesktop());
    // Called for its effect on the watcher, with the result dropped: the size set up here is not
    // to count as a change in `OnUpdate`.
    screenSize.SizeChanged();
}

void PCDlcUIController::Initialize() {
    ui::Screen::SetBackgroundColor(BackgroundColour);
}

void PCDlcUIController::BindVEs() {
    // The elements are a base of the manager, so writing through this reference fills in the
    // manager's own members.
    DlcElements& screen = *dlcUIMgr;
    screen.MessageBar = uiRoot.Find("MessageBar");
    screen.PlayerInteractBar = uiRoot.Find("PlayerInteractBar");
    screen.CharacterBar = uiRoot.Find("CharacterBar");
    screen.CharacterBtnWindow = uiRoot.Find<ui::ScrollView>("CharacterBtnWindow");
    screen.RightMask = uiRoot.Find("RightMask");
    screen.FuzzySearchDetail = uiRoot.Find("FuzzySearchDetail");
    screen.SearchInputField = uiRoot.Find<ui::TextField>("SearchTextField");
    // Must follow the lookup above, as it registers on the field just found.
    DlcMessageMgr::instance->RegisterCallBackInFocus(screen.SearchInputField);

    screen.CharacterSettingPanel = uiRoot.Find("CharacterSettingPanel");
    screen.QuitBtnMask = uiRoot.Find<ui::Button>("QuitBtnMask");
    // The parts below are searched for inside this element. Names such as "Avatar" also occur in
    // the character buttons, and a search from the root could find one of those.
    const ui::Element settings = screen.CharacterSettingWindow = uiRoot.Find("CharacterSettingWindow");
    screen.NoteTextField = settings.Find<ui::TextField>("NoteTextField");
    screen.NoteBtn = settings.Find<ui::Button>("NoteBtn");
    screen.NameTextField = settings.Find<ui::TextField>("NameField");
    screen.NameBtn = settings.Find<ui::Button>("NameBtn");
    screen.CharacterSettingAvatar = settings.Find("Avatar");
    screen.AvatarBtn = settings.Find<ui::Button>("AvatarBtn");
    screen.SignTextField = settings.Find<ui::TextField>("SignField");
    screen.SignBtn = settings.Find<ui::Button>("SignBtn");
    screen.TopBtn = settings.Find<ui::Button>("TopBtn");
    screen.CancelTopBtn = settings.Find<ui::Button>("CancelTopBtn");
    screen.SendBtn = settings.Find<ui::Button>("SendBtn");

    screen.ImageMask = uiRoot.Find("ImageMask");
    screen.MagnifiedImage = uiRoot.Find("MagnifiedImage");
    screen.FadeInOutParentVE = uiRoot.Find("FadeInOutBack");
    // One lookup serves both owners: the manager plays the fade with the element, and this class
    // fits its picture.
    screen.StudioLogoVE = studioLogoImg = uiRoot.Find("StudioLogo");
    vastraImg = uiRoot.Find("FadeInOut");
}

void PCDlcUIController::BindHover(BarType barType, const ui::Element& bar, bool& isPointerInside) {
    // Holds a reference to the flag, which must therefore live as long as the handlers. The flag
    // records where the pointer is even when no window is shown.
    const auto set = [this, barType, &isPointerInside](bool inside) {
        isPointerInside = inside;
        SetScrollerVisible(barType, inside);
    };
    bar.OnPointerEnter(*this, [set](const ui::PointerEvent&) { set(true); });
    bar.OnPointerLeave(*this, [set](const ui::PointerEvent&) { set(false); });
}

// The shown views are read at the time of the call, so a change of window needs no new hover
// binding.
void PCDlcUIController::SetScrollerVisible(BarType barType, bool visible) const {
    const MainDlcUI& screen = *dlcUIMgr;
    switch (barType) {
        case BarType::CharacterBar: return screen.CharacterBtnWindow.VerticalScroller().SetVisible(visible);
        case BarType::MessageBar: return screen.NowMessageWindow.VerticalScroller().SetVisible(visible);
        case BarType::PlayerInteractBar: return screen.NowPlayerChoiceWindow.VerticalScroller().SetVisible(visible);
    }
}

void PCDlcUIController::HandleResolution() {
    // A phone's window is its screen, which cannot be made square.
    resolutionClass = common::PlatformTool::IsPhone() ? common::ClassOfDisplay(ui::Screen::Height())
                                                      : common::SetSquareWindow(WindowSides);
}

// Depends on the class chosen in `HandleResolution`, which must have run before.
float PCDlcUIController::NowResolution() const {
    return static_cast<float>(common::MainWindowSides.For(resolutionClass));
}

// 1 for a window 1440 wide, 0.5 for one of 720.
float PCDlcUIController::NowWidthScale() const {
    return NowResolution() / GameWindow_Refer_4K;
}

void PCDlcUIController::HandleSizeScale() {
    MainDlcUI& screen = *dlcUIMgr;
    // Dividing by the DPI scale turns screen pixels into layout pixels. With a width of 720 and a
    // DPI scale of 1.25 the scale is 0.5 / 1.25 = 0.4, so the message font of 20 becomes 8 and the
    // system font of 15 becomes 6.
    const float scale = NowWidthScale() / MainDlcUI::NowDPIScale();
    screen.SystemMsgFontSize = SystemMsg_Refer_4K * scale;
    screen.MsgFontSize = Message_Refer_4K * scale;
    screen.BorderRadius = BorderRadius_Refer_4K * scale;
    screen.PlayerChoiceFontSize = PlayerChoice_Refer_4K * scale;
    screen.PlayerInputFontSize = PlayerInput_Refer_4K * scale;
    // The layouts take every other size from this one.
    uiRoot.SetFontSize(screen.MsgFontSize);
}

void PCDlcUIController::OnUpdate() {
    // The order of the tests matters. The manager is empty until `Initialize`, and `SizeChanged`
    // comes last so that it is not asked during loading: a resize made then is still noticed
    // afterwards.
    if (!dlcUIMgr || !DlcGameMgr::instance->GameLoadOver() || !screenSize.SizeChanged()) return;
    // The shown view may be a document or empty; the cast then gives nothing to scroll.
    if (const auto chat = dlcUIMgr->NowMessageWindow.As<ui::MessageList>()) Spawn(common::ScrollToEndAfterResize(chat));
}

void PCDlcUIController::DoUpdate() const {
    common::FitIntroPictures(studioLogoImg, vastraImg);
}

void PCDlcUIController::OnMouseClickMagImage(const ui::PointerEvent& evt) const {
    // Other buttons leave the magnified picture open.
    if (evt.IsLeft()) dlcUIMgr->ImageMask.Hide();
}

}  // namespace dlc
