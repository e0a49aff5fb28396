/*
 * Turns wheel movement into scrolling of whichever of three views the pointer is in, once loading
 * is over and a window is shown.
 */
#include "dlc/managers/DlcInputMgr.h"

#include "dlc/managers/DlcGameMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "engine/Input.h"

namespace dlc {

void DlcInputMgr::OnUpdate() {
    const auto& game = *DlcGameMgr::instance;
    const float steps = engine::WheelSteps();
    if (!game.GameLoadOver() || !game.NowKey || steps == 0) return;

    const auto& screen = *MainDlcUI::instance;
    const auto scroll = [&](BarType bar, const ui::ScrollView& view) {
        screen.PcDlcUI().SetScrollerVisible(bar, true);
        const ui::Scroller scroller = view.VerticalScroller();
        // Positive steps lower the value: at the default 100, one step takes 250 to 150.
        scroller.SetValue(scroller.Value() - steps * scrollWheelSensitivity);
    };
    // The first match wins, so one turn of the wheel moves a single view.
    if (screen.MouseInMessageBar) {
        scroll(BarType::MessageBar, screen.NowMessageWindow);
    } else if (screen.MouseInPlayerInteractBar) {
        scroll(BarType::PlayerInteractBar, screen.NowPlayerChoiceWindow);
    } else if (screen.MouseInCharacterBar) {
        scroll(BarType::CharacterBar, screen.CharacterBtnWindow);
    }
}

}  // namespace dlc
