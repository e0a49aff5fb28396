#pragma once

#include "common/SingletonMono.h"
#include "story/managers/DeviceSwitch.h"
#include "story/managers/ISaveLoader.h"
#include "story/managers/RadioTuning.h"

namespace story {

/// The heroine's four devices, which of them the player may switch, the radio's tuning and the warning.
/// HRM is the heart-rate monitor, and the EOG turns water into oxygen.
class PlayerInteractMgr final : public common::SingletonMono<PlayerInteractMgr>, public ISaveLoader {
public:
    /// Raised with a switch's state before it changes.
    using OnBtnInteract = engine::Event<bool>;

    PlayerInteractMgr();

    OnBtnInteract OnEOGInteract;
    OnBtnInteract OnEHInteract;
    OnBtnInteract OnRadioInteract;

    bool HRMIsOpen() const { return hrm.IsOpen(); }
    bool EOGIsOpen() const { return eog.IsOpen(); }
    bool EHIsOpen() const { return eh.IsOpen(); }
    bool RadioIsOpen() const { return radio.IsOpen(); }
    bool EHIsAnimating() const { return eh.IsAnimating(); }
    bool RadioIsAnimating() const { return radio.IsAnimating(); }

    // For the story. The state holds at once, but a switch that is banned stays as it is.

    void SetHRMIsOpen(bool open);
    void SetEOGIsOpen(bool open);
    void SetEHIsOpen(bool open);
    void SetRadioIsOpen(bool open);

    // Presses. The state changes when the switch's animation has ended.

    /// Completes when the switch is at rest.
    Task<> ToggleHRMButton(bool setValue);
    void ToggleEOGButton(bool ignoreCanInteract);
    void ToggleEHButton(bool ignoreCanInteract, bool playClickSound);
    void ToggleRadioButton(bool ignoreCanInteract, bool playClickSound);
    /// For when the game closes before the animation has ended.
    void SettleEOG() { eog.Settle(); }

    // Whether the player may use a switch.

    bool EOGCanInteract() const { return eogCanInteract; }
    void SetEOGCanInteract(bool allowed) { eogCanInteract = allowed; }
    bool EHCanInteract() const { return ehCanInteract; }
    void SetEHCanInteract(bool allowed);
    /// A save made meanwhile counts it as allowed, and a ban that comes meanwhile holds.
    void AllowEHAfter(TimeSpan delay);
    bool RadioCanInteract() const { return radioCanInteract; }
    void SetRadioCanInteract(bool allowed) { radioCanInteract = allowed; }

    /// Puts music on the radio, heard at `initQuality` where the pin stands. It fades out over
    /// `finalPosPercentOffset` to either side of its best position.
    void EnableRadioMusic(const std::string& audioClipId, float initQuality, float finalPosPercentOffset);
    void DisableRadioMusic();
    /// Other music, at the same place on the dial.
    void ChangeNowRadioMusic(const std::string& audioClipId);

    void ToggleWarningAni(bool targetValue);

    /// Binds the four buttons and the radio's pin.
    void Init();
    void Initialize() override;
    void Save(PlayerData& playerData) override;
    Task<> Load(PlayerData& playerData) override;

private:
    void TuneTo(float pinPos) const;

    DeviceSwitch hrm;
    DeviceSwitch eog;
    DeviceSwitch eh;
    DeviceSwitch radio;
    bool eogCanInteract = false;
    bool ehCanInteract = false;
    bool radioCanInteract = true;
    bool ehIsAboutToBeAllowed = false;
    engine::Scope allowingEH{this};
    RadioTuning tuning;
};

}  // namespace story
