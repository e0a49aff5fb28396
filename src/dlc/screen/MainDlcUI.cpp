/*
 * Ties the window component to its life cycle and passes requests on to shared helpers. Creation
 * makes sure that there is group data; the start then finds the controller on the same object and
 * lets it fill in the elements that the other methods use.
 */
#include "dlc/screen/MainDlcUI.h"

#include "common/IntroFade.h"
#include "common/PlatformTool.h"
#include "common/ScreenRules.h"
#include "common/UIFrameAnimator.h"
#include "dlc/managers/ShippedAsset.h"

namespace dlc {

bool HasKeyboard() {
    if (common::PlatformTool::IsDesktop()) return true;
    if (common::PlatformTool::IsAndroid()) return false;
    throw std::out_of_range("NowPlatform");
}

void MainDlcUI::Fields(engine::FieldReader& field) {
    field("characterBtnVTA", characterBtnVTA);
    field("characterMessageWindowVTA", characterMessageWindowVTA);
    field("playerInteractWindowVTA", playerInteractWindowVTA);
    field("groupCharacterData", groupCharacterData);
}

void MainDlcUI::OnCreate() {
    SingletonMono::OnCreate();
    // Leaves the pointer non-null even when loading fails, which `GroupInfos` relies on when it
    // dereferences it.
    DefaultToShipped(groupCharacterData);
}

void MainDlcUI::OnStart() {
    controller = Host().Find<PCDlcUIController>();
    PcDlcUI().Initialize(*this);
}

void MainDlcUI::CallPlayerChoiceAdded(const ui::Button& newAddedBtn,
                                      const std::function<void()>& onConfirmChoice) const {
    // The controller subscribes during its `Initialize` and binds the confirm action to the
    // option's click.
    OnPlayerChoiceAdded.Raise(newAddedBtn, onConfirmChoice);
}

void MainDlcUI::CancelAllAniLoop() {
    for (auto* animator : Host().FindAll<common::UIFrameAnimator>()) animator->CancelPlayLoop();
}

Task<> MainDlcUI::PlayFadeInAniOnce() const {
    // Needs the elements that `BindVEs` looks up, so the controller must be initialized first.
    return common::PlayIntroFade(StudioLogoVE, FadeInOutParentVE);
}

void MainDlcUI::RegisterImageMagnify(const ui::Element& imageMessageParent, ui::SpritePtr toShow) {
    common::Magnifier{ImageMask, MagnifiedImage}.Register(*this, imageMessageParent, std::move(toShow));
}

float MainDlcUI::NowDPIScale() {
    return common::PlatformTool::NowDPIScale();
}

}  // namespace dlc
