#pragma once

#include "engine/Color.h"

namespace story {

/// The scene-set colours of the phone's input tab.
struct TabColors {
    void Fields(auto& field) {
        field("choiceChoseBGColor", choiceChoseBGColor);
        field("choiceNotChoseBGColor", choiceNotChoseBGColor);
        field("systemMsgColor", systemMsgColor);
        field("choiceMsgColor", choiceMsgColor);
    }

    /// Behind the option that is previewed, and behind the others.
    engine::Color choiceChoseBGColor = engine::Color::FromRgb(0x0066FF);
    engine::Color choiceNotChoseBGColor = engine::Color::FromRgb(0x36393F);
    /// The captions that tell what the heroine is doing.
    engine::Color systemMsgColor = engine::Color::FromRgb(0x7C828B);
    /// What the player is about to send.
    engine::Color choiceMsgColor = engine::Color::FromRgb(0x1C1D1F);
};

}  // namespace story
