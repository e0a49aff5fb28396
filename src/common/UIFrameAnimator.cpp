/*
 * Plays a configured row of sprites as the background of one element. Initialising comes first: it
 * loads the sprites and shows the first, but leaves the animation off until it is played. Looping
 * and single play share one pass, which looks at the config and the on flag again after each wait,
 * so clearing stops it before its next frame is drawn.
 */
#include "common/UIFrameAnimator.h"

#include "common/ResMgr.h"
#include "common/ResourcesPathConfig.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace common {
namespace {

std::shared_ptr<const UiAnimatorConfig> LoadConfig(std::string_view name) {
    const auto path = fmt::format("{}{}", ResourcesPathConfig::UiAnimatorPathPrefix, name);
    std::shared_ptr<const UiAnimatorConfig> config;
    engine::LogFailureOf([&] { config = ResMgr::Load<UiAnimatorConfig>(path); });
    // Configs without sprites are refused here, which lets the rest take the front sprite and
    // divide by their number.
    if (config && !config->sprites.empty()) return config;

    engine::LogError("The animation \"{}\" is missing or has no frames", path);
    return nullptr;
}

}  // namespace

void UIFrameAnimator::Initialize(std::string_view configName, ui::Element root, std::string key) {
    config = LoadConfig(configName);
    aniKey = std::move(key);
    visualElement = std::move(root);
    ResetAni();
    // This has to follow the reset, which turns the flag on.
    aniIsOn = false;
}

void UIFrameAnimator::Clear() {
    aniIsOn = false;
    config.reset();
    aniKey = NoKey;
}

Task<> UIFrameAnimator::PlayLoop(float speed, int delayToPlayFrame) {
    if (!config) {
        engine::LogWarning("动画播放失败！请先进行初始化！");  // not initialised
        co_return;
    }
    co_await engine::Frames(delayToPlayFrame);
    aniIsOn = true;
    aniIsShow = true;
    aniSpeed = speed;
    // The earlier loop is cancelled before the new one starts, so that two loops do not draw on
    // the same element.
    looping.Cancel();
    looping.Spawn(PlayAniLoop());
}

Task<> UIFrameAnimator::PlayOnce(float speed, int delayToPlayFrame) {
    co_await engine::Frames(delayToPlayFrame);
    aniSpeed = speed;
    // Without a config this leaves the element alone, and the pass below ends at once.
    ResetAni();
    playingOnce.Cancel();
    co_await PlayAniOnce(playingOnce.Token());
}

Task<> UIFrameAnimator::PlayAniLoop() {
    while (aniIsOn && config) co_await PlayAniOnce(Token());
}

Task<> UIFrameAnimator::PlayAniOnce(engine::Lifetime patience) {
    // What a wait runs over is taken off the next, so that a pass is as long at any frame rate.
    TimeSpan untilNext;
    for (std::size_t index = 0; config && index < config->sprites.size(); ++index) {
        untilNext += FrameDelay();
        // If a wait for 100 ms takes 116, the next is 84. When the overrun exceeds a whole frame,
        // the next sprite is set without waiting. Once patience has ended there are no more waits,
        // and the pass runs straight through to its last sprite.
        if (untilNext > TimeSpan::Zero() && !patience.Ended()) untilNext -= co_await engine::Delay(untilNext, patience);
        // During the wait the config may have been cleared or replaced by a shorter one, so the
        // index is tested again before use.
        if (!config || !aniIsOn || index >= config->sprites.size()) co_return;
        visualElement.SetBackgroundImage(config->sprites[index]);
    }
}

// Never zero: a loop without a wait in it would not give the frame back.
TimeSpan UIFrameAnimator::FrameDelay() const {
    // A duration of 2 seconds over 10 sprites at speed 2 gives 0.1 seconds a frame.
    const float seconds = config->aniDuration / static_cast<float>(config->sprites.size()) / aniSpeed;
    return std::max(TimeSpan::FromSeconds(seconds), TimeSpan::FromTicks(1));
}

void UIFrameAnimator::ResetAni() {
    aniIsOn = true;
    aniIsShow = true;
    if (config) visualElement.SetBackgroundImage(config->sprites.front());
}

void UIFrameAnimator::ToggleAniShow(bool turnOn, bool syncDisplay) {
    if (!visualElement) {
        engine::LogWarning("The animator \"{}\" has no element to show or hide yet", aniKey);
        return;
    }
    aniIsShow = turnOn;
    // Full transparency hides the element and leaves the animation running; only syncDisplay
    // changes whether it is displayed as well.
    visualElement.SetTint(engine::Color::White().WithAlpha(turnOn ? 1 : 0));
    if (syncDisplay) visualElement.SetDisplayed(turnOn);
}

}  // namespace common
