#pragma once

#include "engine/Scope.h"
#include "ui/Element.h"

// The buttons of the phone's title bar, and the panels that open over the chat.

namespace story {

class MainUI;

/// The settings, with restart and quit, and the warning about refused text.
void BindPhonePanels(engine::Scope& scope, const ui::Element& root);
/// The skip button, and the testers' panel of shortcuts, whose own button stays hidden.
void BindSkipAndTestButtons(MainUI& screen, const ui::Element& root);

}  // namespace story
