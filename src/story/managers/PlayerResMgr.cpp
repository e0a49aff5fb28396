/*
 * Runs down the oxygen, turns water into oxygen while the EOG is on, redraws the heart rate and
 * moves the energy bar toward the real energy. OnUpdate feeds each frame's elapsed time to three
 * separate timers, which gather it until their interval has passed; nothing runs before loading is
 * over. Time that passes without frames comes in by other ways: UpdateResWithTime for the
 * background, DoOnQuit for the EOG's work on closing, and Load for the oxygen used since the save.
 * Rates work on amounts, while saves hold fractions.
 */
#include "story/managers/PlayerResMgr.h"

#include <cmath>

#include "common/DesignerFormula.h"
#include "engine/Scheduler.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/Fraction.h"
#include "story/managers/GameMgr.h"
#include "story/managers/PlayerData.h"
#include "story/managers/PlayerInteractMgr.h"
#include "story/screen/MainUI.h"

namespace story {
namespace {

// A second of the EOG turns 0.2 water into 700 oxygen, so one water is worth 3500. The 100 water
// of a new story could make 350,000, almost two full tanks.
constexpr double O2ConsumePerSecond = 1;
constexpr double H2OToO2ConsumePerSecond = 0.2;
constexpr double H2OToO2GeneratePerSecond = 700;
constexpr double O2PerH2O = H2OToO2GeneratePerSecond / H2OToO2ConsumePerSecond;
/// The EOG switches itself off at this fraction of oxygen.
constexpr float EogCutOff = 0.99f;
/// The energy bar rests when it is this near to the real energy.
constexpr float ENGShowTolerance = 0.005f;
/// Only a damaged save holds more.
constexpr int HighestHeartRate = 999;

constexpr TimeSpan UpdateResInterval = 50ms;
constexpr TimeSpan UpdateHRInterval = 1s;
constexpr TimeSpan UpdateENGShowInterval = 20ms;

/// Adds to a timer. Once that is past its interval, gives all the seconds in it, so that a rate is the same at any
/// frame rate; until then, 0.
double Tick(TimeSpan& timer, TimeSpan elapsed, TimeSpan interval) {
    timer += elapsed;
    // The exchange empties the timer and hands over the overshoot as well. With frames of 30 ms
    // and an interval of 50 ms, the first call gives 0 and the second 0.06, not 0.05.
    return timer > interval ? std::exchange(timer, {}).TotalSeconds() : 0;
}

}  // namespace

PlayerResMgr::PlayerResMgr()
    : oxygen(O2ValuePerPercent, &MainUI::SetO2Percent),
      water(H2OValuePerPercent, &MainUI::SetH2OPercent),
      shownEnergy(ENGValuePerPercent, &MainUI::SetENGPercent) {}

void PlayerResMgr::SetENGRealPercent(float percent) {
    engRealPercent = AsFraction(percent);
}

void PlayerResMgr::SetENGPercent(float percent) {
    engRealPercent = percent;
    SetENGShowPercent(percent);
}

float PlayerResMgr::ENGPercentToValue(float percent) {
    // The upper bound is the starting energy, not the full bar: 0.2 gives 50, but 0.6 would be 150
    // and gives 100.
    return std::clamp(percent * ENGValuePerPercent, 0.f, ENGOriValue);
}

float PlayerResMgr::ENGValueToPercent(float value) {
    return std::clamp(value / ENGValuePerPercent, 0.f, ENGOriPercent);
}

TimeSpan PlayerResMgr::GetO2PercentConsumedTime(float o2Percent) const {
    if (o2ConsumeFactor == 0) return TimeSpan::Max();
    return TimeSpan::FromSeconds(o2Percent * O2ValuePerPercent / o2ConsumeFactor);
}

float PlayerResMgr::CalculateO2Consume(const PlayerData& data) const {
    const TimeSpan away = engine::Now() - DateTime::Parse(data.latestSaveTime);
    if (away <= TimeSpan::Zero()) return 0;  // setting the clock back makes no oxygen
    // Caps a long absence at 180,001. At a factor of 0 the limit is TimeSpan::Max(), so this is
    // passed over and the result below is 0.
    if (away > GetO2PercentConsumedTime(O2MaxPercent)) return O2MaxValue + 1;
    return static_cast<float>(O2ConsumePerSecond * o2ConsumeFactor * away.TotalSeconds());
}

void PlayerResMgr::OnUpdate() {
    if (!GameMgr::IsLoadOver()) return;
    const TimeSpan elapsed = engine::DeltaTime();
    TryUpdateHeartRate(elapsed);
    UpdateRes(elapsed);
    UpdateShowENG(elapsed);
}

void PlayerResMgr::TryUpdateHeartRate(TimeSpan elapsed) {
    if (Tick(updateHeartRateTimer, elapsed, UpdateHRInterval) > 0) UpdateHeartRate();
}

void PlayerResMgr::UpdateHeartRate() {
    const int step = heartRateFlucIsOn ? common::DesignerFormula::GetRandomHeartRateMod() : 0;
    heartRate = heartRateBaseNum + step;
    MainUI::instance->SetHeartRate(heartRate);
}

void PlayerResMgr::UpdateRes(TimeSpan elapsed) {
    const double seconds = Tick(updateResTimer, elapsed, UpdateResInterval);
    if (seconds == 0) return;
    Breathe(seconds);
    // The time is cut to what the water lasts, so the last drops make no more oxygen than they are
    // worth: 0.005 water runs for 0.025 seconds and gives 17.5.
    RunEog(std::min(seconds, water.Amount() / H2OToO2ConsumePerSecond));
}

// Generous on purpose: any water at all keeps the EOG going for the whole time away.
void PlayerResMgr::UpdateResWithTime(TimeSpan timeSpan) {
    // Breathing goes first, so that the EOG can refill what it used. At a factor of 1, a minute
    // takes 60 oxygen and the EOG then offers 42,000.
    Breathe(timeSpan.TotalSeconds());
    RunEog(timeSpan.TotalSeconds());
}

void PlayerResMgr::Breathe(double seconds) {
    if (!FlowchartMgr::instance->GameHasOver()) oxygen.Add(-O2ConsumePerSecond * o2ConsumeFactor * seconds);
}

void PlayerResMgr::RunEog(double seconds) {
    if (!eogIsOn) return;
    if (water.Amount() > 0 && oxygen.Room() > 0) {
        water.Add(-H2OToO2ConsumePerSecond * seconds);
        oxygen.Add(H2OToO2GeneratePerSecond * seconds);
    }
    // Stands outside the block above, so that an EOG with no water or no room left is still
    // switched off at the cut-off.
    if (O2Percent() >= EogCutOff) PlayerInteractMgr::instance->ToggleEOGButton(/*ignoreCanInteract=*/true);
}

void PlayerResMgr::UpdateShowENG(TimeSpan elapsed) {
    const double shown = shownEnergy.Fraction();
    const double target = engRealPercent;
    // Returning before Tick keeps the timer from gathering time while the bar rests; otherwise the
    // next change would begin with a leap.
    if (std::abs(shown - target) <= ENGShowTolerance) return;

    const double seconds = Tick(updateShowENGTimer, elapsed, UpdateENGShowInterval);
    if (seconds == 0) return;
    const double step = engShowUpdateSpeed * seconds;
    shownEnergy.SetFraction(shown > target ? std::max(shown - step, target) : std::min(shown + step, target));
}

void PlayerResMgr::DoOnQuit() {
    // Must come before eogIsOn is read, since a press that is still animating has not taken effect
    // yet.
    PlayerInteractMgr::instance->SettleEOG();
    if (!eogIsOn) return;

    // Either the water or the room runs out first. With room for 126,000, 10 water makes 35,000
    // and is used up, while 100 water could make 350,000, so the tank is filled and only 126,000 /
    // 3500 = 36 water is spent.
    const double produce = water.Amount() * O2PerH2O;
    const double room = oxygen.Room();
    if (produce < room) {
        oxygen.Add(produce);
        water.SetFraction(0);
    } else {
        water.Add(-room / O2PerH2O);
        oxygen.SetFraction(O2MaxPercent);
    }
}

void PlayerResMgr::Initialize() {
    SetO2Percent(O2OriPercent);
    SetH2OPercent(H2OOriPercent);
    SetENGPercent(ENGOriPercent);
    o2ConsumeFactor = 1;
    heartRateBaseNum = RestingHeartRate;
    heartRateFlucIsOn = true;
}

void PlayerResMgr::Save(PlayerData& playerData) {
    playerData.o2Percent = O2Percent();
    playerData.h2oPercent = H2OPercent();
    playerData.engPercent = engRealPercent;
    playerData.o2ConsumeFactor = o2ConsumeFactor;
    playerData.heartRateBaseNum = heartRateBaseNum;
    playerData.heartRateFlucIsOn = heartRateFlucIsOn;
    playerData.eogIsOpen = eogIsOn;
}

Task<> PlayerResMgr::Load(PlayerData& playerData) {
    // The record is read only after this wait, so the caller must keep it alive until the task
    // completes.
    co_await engine::NextFrame();
    SetO2Percent(playerData.o2Percent);
    SetH2OPercent(playerData.h2oPercent);
    SetENGPercent(playerData.engPercent);
    SetO2ConsumeFactor(playerData.o2ConsumeFactor);
    // Needs the restored oxygen to take from and the restored factor to reckon with, so it follows
    // both setters.
    if (!playerData.hasGameOver) oxygen.Add(-CalculateO2Consume(playerData));

    heartRateBaseNum = std::clamp(playerData.heartRateBaseNum, 0, HighestHeartRate);
    heartRateFlucIsOn = playerData.heartRateFlucIsOn;
    UpdateHeartRate();
}

}  // namespace story
