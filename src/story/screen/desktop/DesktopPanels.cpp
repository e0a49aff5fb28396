/*
 * Wires the desktop's panels and its groups of setting toggles to their actions. Opening and
 * closing only change whether a panel is displayed, while a restart or a newly chosen setting goes
 * through GameMgr. All handlers are tied to the scope that the caller passes.
 */
#include "story/screen/desktop/DesktopPanels.h"

#include "engine/Application.h"
#include "story/managers/AudioMgr.h"
#include "story/managers/GameMgr.h"
#include "story/screen/ScreenBindings.h"

namespace story {
namespace {

void DisplayOnClick(engine::Scope& scope, const ui::Button& button, const ui::Element& panel, bool displayed) {
    button.OnClick(scope, [panel, displayed] {
        AudioMgr::instance->PlayBtnClickSound();
        panel.SetDisplayed(displayed);
    });
}

// Returns the panel so that the caller can look up the buttons inside it.
ui::Element BindPanel(engine::Scope& scope, const ui::Element& root, std::string_view opener, std::string_view name) {
    const ui::Element panel = root.Find(name);
    DisplayOnClick(scope, root.Find<ui::Button>(opener), panel, true);
    CloseOnBackdropPress(scope, panel);
    return panel;
}

// Sets values without notifying, so that the handlers in BindSetting don't run again for each
// toggle changed here. The chosen toggle is disabled, which keeps the player from switching it off
// and leaving the group without a choice.
void MarkChosen(const std::vector<ui::Toggle>& group, const ui::Toggle& chosen) {
    for (const ui::Toggle& toggle : group) {
        toggle.SetValueWithoutNotify(toggle == chosen);
        toggle.SetEnabled(toggle != chosen);
    }
}

}  // namespace

void BindPanelButtons(engine::Scope& scope, const ui::Element& root) {
    BindPanel(scope, root, "SettingsBtn", "SettingPanel");

    const ui::Element menu = BindPanel(scope, root, "OperationBtn", "OperationPanel");
    menu.Find<ui::Button>("BtnQuit_ILocalize").OnClick(scope, [] { engine::App().RequestQuit(); });

    const ui::Element question = BindPanel(scope, root, "BtnRestart_ILocalize", "RestartPanel");
    DisplayOnClick(scope, question.Find<ui::Button>("RestartNoBtn_ILocalize"), question, false);
    question.Find<ui::Button>("RestartYesBtn_ILocalize").OnClick(scope, [] { GameMgr::instance->RestartStory(); });
}

void BindSetting(engine::Scope& scope, const ui::Element& panel, const std::vector<SettingOption>& options) {
    std::vector<ui::Toggle> group;
    // The whole group is collected before any handler is added, since each handler keeps its own
    // copy of it.
    for (const SettingOption& option : options) group.push_back(panel.Find<ui::Toggle>(option.toggleName));

    for (size_t index = 0; index < options.size(); ++index) {
        const ui::Toggle& toggle = group[index];
        if (options[index].isChosen) MarkChosen(group, toggle);
        toggle.OnChange(scope, [group, toggle, apply = options[index].apply](bool isOn) {
            // Only the toggle that goes on acts.
            if (!isOn) return;
            AudioMgr::instance->PlayBtnClickSound();
            MarkChosen(group, toggle);
            // Applied before the restart, so that the reloaded scene can start with the new value.
            apply();
            GameMgr::instance->RestartGame();
        });
    }
}

}  // namespace story
