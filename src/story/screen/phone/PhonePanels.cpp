/*
 * Wires the phone's buttons to the panels they open and to the managers that act on them. Elements
 * are looked up by name at binding time, and the click handlers keep copies of those light
 * handles, so they still work after the binding call has returned. Subscriptions are tied to the
 * scope passed in, which for the skip and test buttons is the screen itself.
 */
#include "story/screen/phone/PhonePanels.h"

#include "engine/Application.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/GameMgr.h"
#include "story/managers/TimeMgr.h"
#include "story/screen/ScreenBindings.h"

namespace story {
namespace {

struct Shortcut {
    const char* button;
    const char* flowchart;
    const char* block;
};

constexpr Shortcut Shortcuts[] = {
    {"Load30Btn", "2-1", "Checkpoint_30"}, {"Load60Btn", "4-1", "Checkpoint_60"}, {"LoadEnd1Btn", "4-4", "Ending_1"},
    {"LoadEnd2Btn", "1-1-1", "Ending_2"},  {"LoadEnd3Btn", "1-5-2", "Ending_3"},  {"LoadEnd4Btn", "1-5-2", "Ending_4"},
    {"LoadEnd5Btn", "1-1-3", "Ending_5"},
};

/// The panel opens at a click on `opener`, and closes at a press on its backdrop.
void BindPanel(engine::Scope& scope, const ui::Button& opener, const ui::Element& panel) {
    opener.OnClick(scope, [panel] { panel.Show(); });
    CloseOnBackdropPress(scope, panel);
}

void JumpTo(const Shortcut& shortcut) {
    auto& flowcharts = *FlowchartMgr::instance;
    const common::FlowchartPosInfo destination{shortcut.flowchart, shortcut.block, 0};
    // A destination that cannot run is passed over without a message, and the caller hides its
    // panel either way.
    if (flowcharts.CanRun(destination)) flowcharts.SwitchTo(destination, FlowchartMgr::SwitchFrames);
}

}  // namespace

void BindPhonePanels(engine::Scope& scope, const ui::Element& root) {
    const auto button = [&](std::string_view name) { return root.Find<ui::Button>(name); };
    const ui::Element restartPanel = root.Find("RestartPanel");

    // The warning has no opener among these buttons, so it gets just the closing half of what
    // BindPanel does.
    CloseOnBackdropPress(scope, root.Find("WarningPanel"));
    BindPanel(scope, button("SettingBtn"), root.Find("SettingPanel"));
    BindPanel(scope, button("BtnRestart_ILocalize"), restartPanel);
    button("RestartYesBtn_ILocalize").OnClick(scope, [] { GameMgr::instance->RestartStory(); });
    button("RestartNoBtn_ILocalize").OnClick(scope, [restartPanel] { restartPanel.Hide(); });
    button("BtnQuit_ILocalize").OnClick(scope, [] { engine::App().RequestQuit(); });
    button("TurnTestBtn").Hide();
}

void BindSkipAndTestButtons(MainUI& screen, const ui::Element& root) {
    root.Find("TestBtnPanel").Show();
    screen.SkipButton = root.Find<ui::Button>("TestSkipBtn");
    screen.SkipButton.OnClick(screen, [] { TimeMgr::instance->SkipWait(); });
    // Reads the state once, at binding; nothing in this function follows later changes.
    screen.SkipButton.SetDisplayed(screen.SkipBtnState());

    const ui::Element panel = root.Find("TestLoadPanel");
    screen.LoadButton = root.Find<ui::Button>("TestLoadBtn");
    screen.LoadButton.Hide();
    BindPanel(screen, screen.LoadButton, panel);
    for (const Shortcut& shortcut : Shortcuts) {
        // The shortcut may be captured by reference because it lies in a table with static
        // storage. The panel is a local handle and must be copied, since it is gone by the time of
        // the click.
        panel.Find<ui::Button>(shortcut.button).OnClick(screen, [&shortcut, panel] {
            JumpTo(shortcut);
            panel.Hide();
        });
    }
}

}  // namespace story
