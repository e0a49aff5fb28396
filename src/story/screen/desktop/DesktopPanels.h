#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Scope.h"
#include "ui/Element.h"

// The desktop's three panels: the settings, the menu, and the question before a restart.

namespace story {

/// Has the buttons open the panels, restart and quit, and a press beside a panel close it.
void BindPanelButtons(engine::Scope& scope, const ui::Element& root);

/// One of the values of a setting.
struct SettingOption {
    std::string_view toggleName;
    bool isChosen;
    std::function<void()> apply;
};

/// Makes a group of the options' toggles, in which the chosen one is on and disabled. Choosing another applies it and
/// reloads the scene. With none chosen, the toggles start as the layout has them.
void BindSetting(engine::Scope& scope, const ui::Element& panel, const std::vector<SettingOption>& options);

}  // namespace story
