/*
 * Applies the story's changes to heart rate, oxygen, water and energy, all through `PlayerResMgr`.
 * Energy has a real value and a shown one, so its command has a separate `Replay` that brings both
 * to the same point.
 */
#include "story/commands/ResourceCommands.h"

#include "story/managers/PlayerResMgr.h"

namespace story {

std::string SetHeartRate::GetSummary() const {
    return "设定心率档位为：" + engine::NameOf(targetLevel);
}

void SetHeartRate::Apply() {
    // Indexed by `EHeartRateLevel`, so the order must match the enum: `Base_72` is member 2 and
    // gives 72.
    constexpr int BaseOfLevel[] = {0, 60, 72, 85, 91, 98, 107, 115, 126};
    // Keeps a value outside the enum from reading past the table.
    if (!engine::IsMember(targetLevel)) return;

    auto& resources = *PlayerResMgr::instance;
    resources.SetHeartRateBase(BaseOfLevel[static_cast<int>(targetLevel)]);
    resources.SetHeartRateFluc(targetLevel != EHeartRateLevel::Fixed_0);
}

std::string SetO2ConsumeFactor::GetSummary() const {
    return fmt::format("# 设置氧气消耗倍率为{}", targetValue);
}

void SetO2ConsumeFactor::Apply() {
    PlayerResMgr::instance->SetO2ConsumeFactor(targetValue);
}

std::string SetENGRes::GetSummary() const {
    return fmt::format("# 在{}秒内减少{}能量。", duration, minusValue);
}

void SetENGRes::Apply() {
    // Without a duration there is no speed to work out, and the division below would be by zero;
    // the bar jumps instead.
    if (duration <= 0) return Replay();

    auto& resources = *PlayerResMgr::instance;
    const float loss = PlayerResMgr::ENGValueToPercent(minusValue);
    resources.SetENGRealPercent(resources.ENGRealPercent() - loss);
    // The real value has dropped already, and only the bar takes time: a loss of 10 percent over 5
    // seconds moves it by 2 a second.
    resources.SetENGShowUpdateSpeed(loss / duration);
}

void SetENGRes::Replay() {
    auto& resources = *PlayerResMgr::instance;
    resources.SetENGRealPercent(resources.ENGRealPercent() - PlayerResMgr::ENGValueToPercent(minusValue));
    // Read back from the manager, so the bar shows the value that it really holds.
    resources.SetENGShowPercent(resources.ENGRealPercent());
}

bool ClampCommand::CheckValid() {
    if (maxValue < minValue) {
        engine::LogError("数值配置错误！最大值不能小于最小值！");  // the maximum is below the minimum
        return false;
    }
    return EffectCommand::CheckValid();
}

std::string ClampCommand::SummaryFor(std::string_view supply) const {
    return fmt::format("Clamp{}资源： {} ~ {} ", supply, minValue, maxValue);
}

void ClampO2Res::Apply() {
    auto& resources = *PlayerResMgr::instance;
    // With bounds of 20 and 80, an amount of 10 becomes 20, 95 becomes 80, and 50 stays.
    resources.SetO2Value(Clamped(resources.O2Value()));
}

void ClampWaterRes::Apply() {
    auto& resources = *PlayerResMgr::instance;
    resources.SetH2OValue(Clamped(resources.H2OValue()));
}

}  // namespace story
