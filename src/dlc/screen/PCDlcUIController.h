#pragma once

#include <map>

#include "common/ResolutionClass.h"
#include "common/ScreenRules.h"
#include "dlc/managers/DlcPermanentData.h"
#include "dlc/managers/WindowTable.h"
#include "engine/Component.h"
#include "engine/FieldReader.h"
#include "ui/MessageList.h"

namespace dlc {

class MainDlcUI;

/// The three areas of the window that scroll.
enum class BarType { CharacterBar = 0, MessageBar = 1, PlayerInteractBar = 2 };

/// Lays out the second story's window, on every platform, makes each chat's views and switches between them.
/// Its object also carries the `MainDlcUI` and a `ui::Document`.
class PCDlcUIController final : public engine::Component, public IDlcPermanentSaveLoader {
public:
    void Fields(engine::FieldReader& field);

    void Initialize(MainDlcUI& mgr);

    void Initialize() override;
    void Save(DlcPermanentData& settings) override { settings.IsValid = true; }
    Task<> Load(DlcPermanentData&) override { co_return; }

    // Windows.

    void CreateNewWindowUI(const std::string& windowKey, bool isTextFile);
    /// The window's chat, which is made if need be.
    ui::MessageList GetCharacterMessageWindow(const std::string& windowKey);
    /// Puts the document in place of the window's chat, and the chat back.
    void ShowDocument(const std::string& windowKey, const ui::ScrollView& document);
    void CloseDocument(const std::string& windowKey);

    /// Shows that window.
    void OnCharacterBtnClicked(const std::string& windowKey, bool isTextFile);
    /// Shows none.
    void ResetNowCharacterBtn();
    /// Closes the setting panel.
    void OnQuitBtnMaskClick();
    void SetScrollerVisible(BarType barType, bool visible) const;

    // Size and layout.

    void HandleResolution();
    void HandleSizeScale();
    float NowResolution() const;
    float NowWidthScale() const;
    /// Fits the pictures of the intro to their widths.
    void DoUpdate() const;

    void DoLocalize(const common::InterfaceTexts& keyValue) const { common::DoLocalize(uiRoot, keyValue); }
    template <class T>
    std::map<std::string, T> CustomUIRootQ(std::string_view id) const {
        return common::CustomUIRootQ<T>(uiRoot, id);
    }
    /// This window has no frame animations.
    void InitAni() {}
    void OnMouseClickMagImage(const ui::PointerEvent& evt) const;

private:
    void OnUpdate() override;

    void BindVEs();
    void BindHover(BarType barType, const ui::Element& bar, bool& isPointerInside);
    void CreateCharacterBtn(const std::string& windowKey, bool isTextFile);
    void ReplaceMessageView(const std::string& windowKey, const ui::ScrollView& view);
    void HideShownWindow();

    ui::Template uiAsset = ui::Template::Load("Layouts/Dlc/MainWindow");
    engine::Handle<MainDlcUI> dlcUIMgr;
    ui::Element uiRoot;
    /// The title and the logo of the intro.
    ui::Element vastraImg;
    ui::Element studioLogoImg;
    common::ScreenSizeWatcher screenSize;
    common::EResolutionClass resolutionClass = common::EResolutionClass::_1080P;
    /// Every window's chat, also while a document stands in its place.
    WindowTable<ui::MessageList> chats;
};

}  // namespace dlc
