#pragma once

#include "common/SingletonMono.h"
#include "story/managers/Gauge.h"
#include "story/managers/ISaveLoader.h"

namespace story {

/// The heroine's oxygen, water, energy and heart rate. A "percent" is a fraction of a full bar, from 0 to 1, and a
/// "value" is an amount; one amount of oxygen is a second of life at a consumption factor of 1.
class PlayerResMgr final : public common::SingletonMono<PlayerResMgr>, public ISaveLoader {
public:
    // The amounts of a full bar.
    static constexpr float O2MaxPercent = 1;
    static constexpr float O2ValuePerPercent = 180'000;
    static constexpr float O2MaxValue = O2MaxPercent * O2ValuePerPercent;
    static constexpr float H2OValuePerPercent = 1000;
    static constexpr float ENGValuePerPercent = 250;

    // What a new story begins with.
    static constexpr float O2OriPercent = 0.3f;
    static constexpr float H2OOriValue = 100;
    static constexpr float H2OOriPercent = H2OOriValue / H2OValuePerPercent;
    static constexpr float ENGOriPercent = 0.4f;
    static constexpr float ENGOriValue = 100;
    static constexpr int RestingHeartRate = 60;

    PlayerResMgr();

    // Setters keep a value within its bar.

    float O2Percent() const { return static_cast<float>(oxygen.Fraction()); }
    void SetO2Percent(float percent) { oxygen.SetFraction(percent); }
    float O2Value() const { return static_cast<float>(oxygen.Amount()); }
    void SetO2Value(float value) { oxygen.SetAmount(value); }

    float H2OPercent() const { return static_cast<float>(water.Fraction()); }
    void SetH2OPercent(float percent) { water.SetFraction(percent); }
    float H2OValue() const { return static_cast<float>(water.Amount()); }
    void SetH2OValue(float value) { water.SetAmount(value); }

    /// The energy that she really has. The bar follows at `ENGShowUpdateSpeed`, in fractions per second.
    float ENGRealPercent() const { return engRealPercent; }
    void SetENGRealPercent(float percent);
    float ENGValue() const { return engRealPercent * ENGValuePerPercent; }
    void SetENGValue(float value) { SetENGRealPercent(value / ENGValuePerPercent); }
    float ENGShowPercent() const { return static_cast<float>(shownEnergy.Fraction()); }
    void SetENGShowPercent(float percent) { shownEnergy.SetFraction(percent); }
    /// Sets the real energy, unclamped, and makes the bar jump to it.
    void SetENGPercent(float percent);
    float ENGShowUpdateSpeed() const { return engShowUpdateSpeed; }
    void SetENGShowUpdateSpeed(float speed) { engShowUpdateSpeed = speed; }

    /// Neither gives more than a new story begins with.
    static float ENGPercentToValue(float percent);
    static float ENGValueToPercent(float value);

    /// The rate that was last drawn; a new one is drawn every second.
    int HeartRate() const { return heartRate; }
    void SetHeartRateBase(int targetNum) { heartRateBaseNum = targetNum; }
    void SetHeartRateFluc(bool set) { heartRateFlucIsOn = set; }

    float O2ConsumeFactor() const { return o2ConsumeFactor; }
    /// Never below 0.
    void SetO2ConsumeFactor(float newValue) { o2ConsumeFactor = newValue > 0 ? newValue : 0; }
    /// How long that much oxygen lasts; for ever when none is used.
    TimeSpan GetO2PercentConsumedTime(float o2Percent) const;
    /// The oxygen used since the record was saved; one more than a full tank when it would be more than that.
    float CalculateO2Consume(const PlayerData& data) const;

    /// While the EOG is on, it turns water into oxygen.
    bool EogIsOn() const { return eogIsOn; }
    void SetEogIsOn(bool value) { eogIsOn = value; }
    void ToggleEOH() { eogIsOn = !eogIsOn; }

    /// Lets the time spent in the background pass in one step.
    void UpdateResWithTime(TimeSpan timeSpan);
    /// The EOG does not run while the game is closed, so one that is on does all its work now.
    void DoOnQuit();

    void Initialize() override;
    void Save(PlayerData& playerData) override;
    Task<> Load(PlayerData& playerData) override;

private:
    void OnUpdate() override;
    void TryUpdateHeartRate(TimeSpan elapsed);
    void UpdateHeartRate();
    void UpdateRes(TimeSpan elapsed);
    void UpdateShowENG(TimeSpan elapsed);
    void Breathe(double seconds);
    void RunEog(double seconds);

    Gauge oxygen;
    Gauge water;
    Gauge shownEnergy;
    float engRealPercent = 0;
    float engShowUpdateSpeed = 0;
    float o2ConsumeFactor = 1;
    bool eogIsOn = false;

    int heartRate = 0;
    int heartRateBaseNum = RestingHeartRate;
    bool heartRateFlucIsOn = true;

    TimeSpan updateHeartRateTimer;
    TimeSpan updateResTimer;
    TimeSpan updateShowENGTimer;
};

}  // namespace story
