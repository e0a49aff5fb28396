#pragma once

#include <functional>

#include "engine/Scope.h"
#include "story/screen/phone/PhoneMetrics.h"
#include "ui/ScrollView.h"

namespace story {

enum class ETabAniState { Down, Moving, Up };

/// Raises the area under the input tab from below the screen's edge, and shortens the chat to make room for it.
class TabLift {
public:
    /// Starts with the area down.
    TabLift(const engine::Scope& owner, const ui::Element& root, PhoneMetrics metrics);

    ETabAniState State() const { return tabState; }

    /// From 0, down, to 1, up.
    void SetTabLiftValue(float percentValue, bool msgScrollToBottom);
    /// Either is refused while the tab moves.
    void DoUpAni(std::function<void()> onComplete = {});
    void DoDownAni(std::function<void()> onComplete = {});

private:
    /// Marks the tab as moving if it rests at `from`.
    bool Leave(ETabAniState from);
    Task<> Move(float to, TimeSpan duration, bool msgScrollToBottom, std::function<void()> onComplete);

    const PhoneMetrics metrics;
    const ui::Element messagePartVE;
    const ui::Element downVE;
    const ui::ScrollView messageWindow;
    ETabAniState tabState = ETabAniState::Down;
    float nowPercentValue = 0;
    engine::Scope motion;
};

}  // namespace story
