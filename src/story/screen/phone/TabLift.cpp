/*
 * Drives the tab's rise and fall from one number. A request first passes Leave, which admits it
 * only from the opposite resting state; a tween then feeds SetTabLiftValue, which moves both parts
 * of the screen and derives the state afresh at each step. Setting the number directly therefore
 * also decides which animation is accepted next.
 */
#include "story/screen/phone/TabLift.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Tween.h"

namespace story {
namespace {

constexpr TimeSpan LiftTime = 400ms;
constexpr TimeSpan LowerTime = 100ms;

ETabAniState StateAt(float lift) {
    // Down needs exactly 0, while up has a tolerance: 0.9995 already counts as up, but 0.0005
    // still as moving.
    if (lift == 0) return ETabAniState::Down;
    return std::abs(lift - 1) < 0.001f ? ETabAniState::Up : ETabAniState::Moving;
}

}  // namespace

TabLift::TabLift(const engine::Scope& owner, const ui::Element& root, PhoneMetrics metrics)
    : metrics(metrics),
      messagePartVE(root.Find("MessagePart")),
      downVE(root.Find("Down")),
      messageWindow(root.Find<ui::ScrollView>("MessageWindow")),
      motion(&owner) {
    SetTabLiftValue(0, true);
}

void TabLift::SetTabLiftValue(float percentValue, bool msgScrollToBottom) {
    nowPercentValue = percentValue;
    // The chat loses as much height as the lower part rises, so their edges stay together: at 0.5,
    // both change by half the choice height.
    const float messagePartHeight = metrics.MessagePartHeightWithoutChoice() - metrics.ChoiceHeight() * percentValue;
    messagePartVE.SetMaxHeight(messagePartHeight);
    messagePartVE.SetHeight(messagePartHeight);
    downVE.SetOffset(ui::Side::Bottom, (1 - percentValue) * -metrics.ChoiceHeight());
    if (msgScrollToBottom && messageWindow.ChildCount() > 0) messageWindow.ScrollToEnd();
    tabState = StateAt(percentValue);
}

void TabLift::DoUpAni(std::function<void()> onComplete) {
    if (Leave(ETabAniState::Down)) motion.Spawn(Move(1, LiftTime, true, std::move(onComplete)));
}

void TabLift::DoDownAni(std::function<void()> onComplete) {
    if (Leave(ETabAniState::Up)) motion.Spawn(Move(0, LowerTime, false, std::move(onComplete)));
}

bool TabLift::Leave(ETabAniState from) {
    if (tabState == ETabAniState::Moving) engine::LogWarning("动画进行中，播放被截止！");  // refused while moving
    if (tabState != from) return false;

    // The tab counts as up a frame or two before the lift's tween has ended.
    motion.Cancel();
    // Set here and not left to the tween's first step, so that a second request is refused at
    // once.
    tabState = ETabAniState::Moving;
    return true;
}

Task<> TabLift::Move(float to, TimeSpan duration, bool msgScrollToBottom, std::function<void()> onComplete) {
    co_await engine::Tween(nowPercentValue, to, duration,
                           [&](float lift) { SetTabLiftValue(lift, msgScrollToBottom); });
    if (onComplete) onComplete();
}

}  // namespace story
