#pragma once

#include <functional>
#include <map>

#include "common/DlcDataAssets.h"
#include "common/Language.h"
#include "common/SingletonMono.h"
#include "dlc/managers/WindowTable.h"
#include "dlc/screen/AvatarFile.h"
#include "dlc/screen/DlcElements.h"
#include "dlc/screen/ElementInCharacterBtn.h"
#include "dlc/screen/PCDlcUIController.h"
#include "engine/Event.h"

namespace dlc {

/// A window's view, or an empty handle when there is no such window.
template <class View>
View ViewOf(const WindowTable<View>& views, std::string_view windowKey) {
    const View* view = views.Find(windowKey);
    return view ? *view : View{};
}

/// Whether this build has typed input and the search. Throws `std::out_of_range` on a platform that the second story
/// is not made for.
bool HasKeyboard();

/// The one way from the second story's managers and commands to its window. The `PCDlcUIController` on the same
/// object fills in the elements and views.
class MainDlcUI final : public common::SingletonMono<MainDlcUI>, public DlcElements {
public:
    /// The shipped templates and groups serve where the scene sets none.
    void Fields(engine::FieldReader& field);

    PCDlcUIController& PcDlcUI() const { return *controller; }

    void CallEnterWaitTime() const { OnEnterWaitTime.Raise(); }
    void CallPlayerChoiceAdded(const ui::Button& newAddedBtn, const std::function<void()>& onConfirmChoice) const;

    // This window has no waiting timer and no typing dots, and its labels carry both languages.
    void ToggleTimerAni(bool /*turnOn*/) {}
    void TogglePointsAni(std::string_view /*key*/, bool /*newValue*/) {}
    void DoUILocalize(const common::InterfaceTexts& /*keyValue*/) {}

    void CancelAllAniLoop();
    Task<> PlayFadeInAniOnce() const;
    void RegisterImageMagnify(const ui::Element& imageMessageParent, ui::SpritePtr toShow);
    static float NowDPIScale();

    // The character list. A key without a button is passed over.

    const std::vector<common::GroupInfo>& GroupInfos() const { return groupCharacterData->GroupInfos(); }
    void PaintAvatars(const std::string& windowKey, const ElementInCharacterBtn& button) const;
    void ColourCharacterBtns() const;
    void UpdateLastMessageLabel(const std::string& windowKey, std::string text);

    /// What has arrived in a window sets its badges; in the shown window it clears them.
    void MarkUnread(const std::string& windowKey);
    void MarkOptions(const std::string& windowKey);
    void MarkDocument(const std::string& windowKey);

    bool IsPinned(std::string_view windowKey) const;
    void RiseToCharacterBtnTop(const std::string& windowKey);
    void CancelCharacterBtnTop(std::string windowKey);
    /// Unpins every button and takes a save's list, whose keys are then to be pinned in their order.
    void RestoreTopWindowKeys(std::vector<std::string> saved);

    // The setting panel and the player's avatar.

    void InitCharacterSettingWindow();
    void OpenCharacterSetting(const std::string& characterKey, bool isPlayer);

    static engine::Path PlayerAvatarSavePath() { return AvatarFile::Path(); }
    Task<> LoadPlayerAvatar();
    void SavePlayerAvatar() { avatarFile.Save(PlayerAvatar); }

    ui::Template characterBtnVTA = ui::Template::Load("Layouts/Dlc/CharacterButton");
    ui::Template characterMessageWindowVTA = ui::Template::Load("Layouts/Dlc/MessageWindow");
    ui::Template playerInteractWindowVTA = ui::Template::Load("Layouts/Dlc/InteractWindow");

    /// A message view is the window's chat or, in its place, a document.
    WindowTable<ui::ScrollView> MessageWindows;
    WindowTable<ui::ScrollView> PlayerChoiceWindows;
    WindowTable<ui::Element> PlayerInteractWindows;
    WindowTable<ElementInCharacterBtn> ElementInCharacterBtns;

    /// Empty while no window is shown.
    ui::ScrollView NowMessageWindow;
    ui::ScrollView NowPlayerChoiceWindow;
    ui::Element NowPlayerInteractWindow;

    /// In the order of pinning. A key is there before its button is.
    std::vector<ui::Element> TopCharacterBtns;
    std::vector<std::string> TopWindowKeys{"Outside"};

    /// In layout pixels.
    float SystemMsgFontSize = 0;
    float MsgFontSize = 0;
    float BorderRadius = 0;
    float PlayerChoiceFontSize = 0;
    float PlayerInputFontSize = 0;

    ui::SpritePtr PlayerAvatar;
    /// Whose setting panel is open; empty when it is closed.
    std::string nowCharacterSettingKey;

    bool MouseInMessageBar = false;
    bool MouseInPlayerInteractBar = false;
    bool MouseInCharacterBar = false;

    engine::Event<> OnEnterWaitTime;
    engine::Event<const ui::Button&, const std::function<void()>&> OnPlayerChoiceAdded;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    // The game saves at these two moments, after this component has had its turn.
    void OnFocus(bool focused) override;
    void OnQuit() override { FinishEditing(); }

    /// The button that is to get a badge. The shown window gets none, and loses those that it has.
    ElementInCharacterBtn* ButtonToMark(const std::string& windowKey);
    void ShowPreviews();

    void BindEditing(const ui::Button& edit, const ui::TextField& field, std::function<void(std::string)> store);
    /// Takes what is being typed into the panel as final.
    void FinishEditing() const;
    void ShowPinButtons() const;
    void ChooseAvatar();
    Task<> TakeChosenAvatar(std::vector<std::string> paths);

    engine::Handle<PCDlcUIController> controller;
    std::shared_ptr<const common::GroupCharacterData> groupCharacterData;
    std::map<std::string, std::string> pendingPreviews;
    AvatarFile avatarFile;
};

}  // namespace dlc
