#pragma once

#include "story/commands/EffectCommand.h"

// The commands that change the heroine's heart rate, oxygen, water and energy.

namespace story {

enum class EHeartRateLevel { Fixed_0, Base_60, Base_72, Base_85, Base_91, Base_98, Base_107, Base_115, Base_126 };

/// Sets the rate that her heart wanders around, or stops it.
class SetHeartRate final : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override { field("targetLevel", targetLevel); }
    std::string GetSummary() const override;

private:
    void Apply() override;

    EHeartRateLevel targetLevel = EHeartRateLevel::Fixed_0;
};

/// Sets how fast she uses oxygen: 1 is normal, 0 not at all.
class SetO2ConsumeFactor final : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override { field("targetValue", targetValue); }
    std::string GetSummary() const override;

private:
    void Apply() override;

    float targetValue = 0;
};

/// Takes an amount of energy away at once; the bar follows over `duration` seconds.
class SetENGRes final : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override {
        field("minusValue", minusValue);
        field("duration", duration);
    }
    std::string GetSummary() const override;

private:
    void Apply() override;
    void Replay() override;

    float minusValue = 0;
    float duration = 0;
};

/// Keeps a supply between two amounts, so that a chapter starts with what it was written for.
class ClampCommand : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override {
        field("maxValue", maxValue);
        field("minValue", minValue);
    }
    bool CheckValid() override;

protected:
    /// Where the bounds cross, the minimum wins for an amount below it.
    float Clamped(float amount) const { return amount < minValue ? minValue : std::min(amount, maxValue); }
    std::string SummaryFor(std::string_view supply) const;

private:
    float maxValue = 0;
    float minValue = 0;
};

class ClampO2Res final : public ClampCommand {
public:
    std::string GetSummary() const override { return SummaryFor("氧气"); }

private:
    void Apply() override;
};

class ClampWaterRes final : public ClampCommand {
public:
    std::string GetSummary() const override { return SummaryFor("水"); }

private:
    void Apply() override;
};

}  // namespace story
