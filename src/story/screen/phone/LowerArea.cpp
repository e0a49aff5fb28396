/*
 * Exchanges the reply options and the device switches under the input tab, and raises or lowers
 * them through the lift. Each tap reports to the tutorial's highlights first, then picks what to
 * show, and moves the lift last. That order matters because the checks for covered items read the
 * lift's state from before the tap.
 */
#include "story/screen/phone/LowerArea.h"

#include "engine/Tween.h"
#include "ui/Controls.h"

namespace story {
namespace {

constexpr float CrossDegrees = 45;
constexpr TimeSpan TurnTime = 500ms;

}  // namespace

LowerArea::LowerArea(const engine::Scope& owner, const ui::Element& root, PhoneMetrics metrics,
                     TutorialHighlights& highlights)
    : highlights(highlights),
      downChoiceParent(root.Find("Choice")),
      downButtonsParent(root.Find("Buttons")),
      plusToggleBtn(root.Find("PlusToggleBtn")),
      scope(&owner),
      lift(owner, root, metrics) {
    downChoiceParent.Show();
    downButtonsParent.Hide();

    root.Find<ui::TextField>("TabMessage").Input().OnPointerDown(scope, [this](const auto&) { OnInputPressed(); });
    root.Find("MessagePart").OnPointerDown(scope, [this](const auto&) { OnMessagesPressed(); });
    plusToggleBtn.As<ui::Button>().OnClick(scope, [this] { OnPlusClicked(); });
}

// Exactly one of the two parents is displayed after this, and the plus is a cross while the
// switches show.
void LowerArea::ToggleShowDownChoice(bool newValue) {
    downChoiceParent.SetDisplayed(newValue);
    downButtonsParent.SetDisplayed(!newValue);
    DoPlusBtnAni(newValue ? 0 : CrossDegrees);
    if (newValue && lift.State() == ETabAniState::Up) highlights.OnSwitchesCovered();
}

void LowerArea::DoPlusBtnAni(float targetRotateDeg) {
    // A tap during a turn starts from the angle reached: stopped at 20 degrees, the plus turns
    // from there, again over the full 500 ms.
    plusToggleBtnAniTween.Cancel();
    plusToggleBtnAniTween.Spawn(engine::Tween(plusToggleBtn.Rotation(), targetRotateDeg, TurnTime,
                                              [this](float degrees) { plusToggleBtn.SetRotation(degrees); }));
}

void LowerArea::OnInputPressed() {
    highlights.OnTabInputClick();
    ToggleShowDownChoice(true);
    lift.DoUpAni();
}

void LowerArea::OnMessagesPressed() {
    // Options count as covered only if the area was up, so this is asked before DoDownAni.
    if (lift.State() == ETabAniState::Up) highlights.OnOptionsCovered();
    ToggleShowDownChoice(true);
    lift.DoDownAni();
}

void LowerArea::OnPlusClicked() {
    highlights.OnPlusBtnClick();
    ToggleShowDownChoice();
    lift.DoUpAni();
}

}  // namespace story
