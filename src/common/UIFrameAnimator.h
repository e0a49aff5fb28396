#pragma once

#include "common/DataAssets.h"
#include "engine/Component.h"
#include "ui/Element.h"

namespace common {

/// Plays a flip-book on the background picture of one element, once or in a loop.
class UIFrameAnimator final : public engine::Component {
public:
    /// Shows frame 0. A configuration that is missing or has no frames is logged, and nothing will play.
    void Initialize(std::string_view configName, ui::Element root, std::string key);
    /// Stops, and forgets the configuration and the key.
    void Clear();

    /// Completes when the loop has begun, in place of any that ran before.
    Task<> PlayLoop(float speed, int delayToPlayFrame);
    /// Completes after the last frame.
    Task<> PlayOnce(float speed, int delayToPlayFrame);
    /// Passes for as long as the animator is on.
    Task<> PlayAniLoop();
    /// One pass, each frame after its delay. Once `patience` has ended, the frames left follow without delay.
    Task<> PlayAniOnce(engine::Lifetime patience);

    /// Back to frame 0, marked on and shown. No pass starts.
    void ResetAni();
    /// A loop or a pass ends at its next frame.
    void CancelPlayLoop() { aniIsOn = false; }
    /// The pass of `PlayOnce` waits no more.
    void CancelPlayOnce() { playingOnce.Cancel(); }
    /// Holds from the next frame of the animation on.
    void SetSpeed(float speed) { aniSpeed = speed; }
    /// Shows or hides by the tint, which keeps the element's room, and with `syncDisplay` by its display too.
    void ToggleAniShow(bool turnOn, bool syncDisplay);

    const std::string& AniKey() const { return aniKey; }
    float AniSpeed() const { return aniSpeed; }
    bool AniIsOn() const { return aniIsOn; }
    bool AinIsShow() const { return aniIsShow; }
    const ui::Element& AniVisualElement() const { return visualElement; }

private:
    static constexpr const char* NoKey = "#NULL";

    TimeSpan FrameDelay() const;

    std::string aniKey = NoKey;
    float aniSpeed = 1;
    bool aniIsOn = false;
    bool aniIsShow = false;
    ui::Element visualElement;
    std::shared_ptr<const UiAnimatorConfig> config;
    engine::Scope looping{this};
    engine::Scope playingOnce{this};
};

}  // namespace common
