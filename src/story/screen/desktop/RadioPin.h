#pragma once

#include "engine/Scope.h"
#include "ui/Element.h"

namespace story {

class MainUI;

/// The pin of the radio's dial, which the player drags with the mouse. Its position runs from 0 to 1.
class RadioPin {
public:
    /// `scope` must not outlive the pin or the screen.
    void Bind(engine::Scope& scope, MainUI& screen, const ui::Element& root);

    float Position() const;
    /// Kept within the dial.
    void SetPosition(float position) const;

private:
    /// Where the pin would be with its middle under the pointer, which may be beyond the dial.
    float PositionAt(float pointerX) const;

    ui::Element pin;
    ui::Element leftRefer;
    ui::Element rightRefer;
    bool pressed = false;
};

}  // namespace story
