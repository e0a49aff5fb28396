/*
 * Lets the player drag the radio's pin, and answers the screen's requests to read or set its
 * position. A drag starts on the pin but is followed over the larger area around it, so the
 * pointer may run ahead of the pin. The pin's left offset, in percent, is the only place where the
 * position is kept.
 */
#include "story/screen/desktop/RadioPin.h"

#include <algorithm>

#include "story/screen/MainUI.h"

namespace story {

void RadioPin::Bind(engine::Scope& scope, MainUI& screen, const ui::Element& root) {
    pin = root.Find("RadioPin");
    leftRefer = root.Find("RadioPinLeftRefer");
    rightRefer = root.Find("RadioPinRightRefer");
    screen.OnGetRadioPos.Subscribe(scope, [this](float& position) { position = Position(); });
    screen.OnSetRadioPos.Subscribe(scope, [this](float position) { SetPosition(position); });

    pin.OnPointerDown(scope, [this](const ui::PointerEvent& event) {
        if (event.IsLeft()) pressed = true;
    });
    const ui::Element area = root.Find("Down");
    area.OnPointerUp(scope, [this](const ui::PointerEvent& event) {
        if (event.IsLeft()) pressed = false;
    });
    // A release outside the area would go unnoticed, so leaving it ends the drag too.
    area.OnPointerLeave(scope, [this](const ui::PointerEvent&) { pressed = false; });
    area.OnPointerMove(scope, [this, &screen](const ui::PointerEvent& event) {
        if (!pressed) return;
        const float position = PositionAt(event.position.x);
        SetPosition(position);
        screen.CallNewSetRadioPin(position);
    });
}

float RadioPin::Position() const {
    return pin.Offset(ui::Side::Left).value / 100;
}

void RadioPin::SetPosition(float position) const {
    pin.SetOffset(ui::Side::Left, ui::Percent(std::clamp(position, 0.0f, 1.0f) * 100));
}

// With the references at 100 and 500 and a pin 20 wide, a pointer at 310 gives (310 - 100 - 10) /
// 400 = 0.5.
float RadioPin::PositionAt(float pointerX) const {
    const float left = leftRefer.WorldRect().x;
    const float right = rightRefer.WorldRect().x;
    return (pointerX - left - pin.WorldRect().width / 2) / (right - left);
}

}  // namespace story
