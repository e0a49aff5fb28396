#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/SingletonMono.h"
#include "story/screen/ScreenBindings.h"
#include "story/screen/phone/TabColors.h"
#include "ui/Element.h"
#include "ui/Template.h"

namespace story {

class InputTab;
class LowerArea;
class MainUI;
class TutorialHighlights;

/// Lays out and binds the phone's portrait chat screen. It needs a `ui::Document` on its own object.
/// Until it has been initialised, which on the desktop is never, its operations do nothing.
class MobileUIController final : public common::SingletonMono<MobileUIController> {
public:
    MobileUIController();
    ~MobileUIController() override;

    void Fields(auto& field) {
        field("uiAsset", uiAssetPath);
        colors.Fields(field);
    }

    /// The screen's width in pixels, over the width that the sizes were designed for.
    static float NowWidthScale();

    void Initialize(MainUI& mgr);
    const ui::Template& UIAsset() const { return uiAsset; }
    ui::Element UIRoot() const { return uiRoot; }

    /// Does nothing: the phone's layout carries its own texts.
    void DoLocalize(const auto& /*keyValue*/) {}

    /// Lets the player type into the tab. `onFinishInput` is called once, and may ask for input again.
    void RequireInput(std::function<void(const std::string&)> onFinishInput);
    /// Locks the tab again, if it is open for typing, and forgets who asked.
    void CancelInput();

    // Each pulses a control until the player has used it.
    void HighlightHRMBtn();
    void HighlightEOGBtn();
    void HighlightEHBtn();
    void HighlightRadioBtn();
    void HighlightTabInput();

private:
    void OnUpdate() override;

    void BindTab();
    void BindRadioPin();
    void TrackPointer(const ui::Element& area, bool& isPressed);

    std::string uiAssetPath = "Layouts/Phone/ChatScreen";
    TabColors colors;

    MainUI* uiMgr = nullptr;
    ui::Template uiAsset;
    ui::Element uiRoot;
    std::unique_ptr<TutorialHighlights> highlights;
    std::unique_ptr<LowerArea> lowerArea;
    std::unique_ptr<InputTab> tab;
    BannedSwitchDimmer bannedSwitches;
};

}  // namespace story
