#pragma once

#include "common/commands/WaitSpan.h"
#include "story/commands/OziraCommand.h"

namespace story {

/// Holds the story for a length of time, of which the credit pays what it can.
class TimedWait : public OziraCommand {
public:
    ECommandType GetCommandType() final { return ECommandType::TakeTime; }
    engine::Color GetButtonColor() const final { return common::ButtonColors::Waiting; }

    void PrepareLoad(LoadData& loadData, DateTime savedDeadline) override;
    void LoadOver(LoadData& loadData) final;

protected:
    /// How the catch-up has met the wait.
    enum class EFoundAs { SavedAndRunning, SavedAndOver, Reached };

    /// Tells the author that the wait is the last command of its block, so that it leads nowhere.
    virtual void LogNothingFollows(EFoundAs foundAs) const = 0;
    /// The wait has begun, or has been taken up again by the catch-up.
    virtual void Announce(TimeSpan /*remaining*/, bool /*isRearmed*/) {}

private:
    void Run() final;
    DateTime PlannedDeadline(DateTime start) final { return start + GetOverallTimeConsumed(); }
    bool Register(DateTime deadline);
    void Rearm(DateTime deadline);
};

/// Waits for an authored time.
class WaitTime final : public TimedWait {
public:
    void Fields(flowchart::FieldReader& field) override {
        wait.Fields(field);
        field("SendToast", sendToast);
    }

    TimeSpan GetOverallTimeConsumed() override { return std::max(wait.Span(), TimeSpan::Zero()); }
    std::string GetSummary() const override { return "# 等待" + wait.Describe(); }
    void PrepareLoad(LoadData& loadData, DateTime savedDeadline) override;

private:
    void LogNothingFollows(EFoundAs foundAs) const override;
    void Announce(TimeSpan remaining, bool isRearmed) override;

    common::WaitSpan wait;
    bool sendToast = true;
};

/// Waits for a time that a rule works out from the clock.
class DynamicWaitTime final : public TimedWait {
public:
    void Fields(flowchart::FieldReader& field) override { rule.Fields(field); }

    TimeSpan GetWaitTimeSpan() const;
    TimeSpan GetOverallTimeConsumed() override { return GetWaitTimeSpan(); }
    std::string GetSummary() const override { return rule.Describe(); }

private:
    void LogNothingFollows(EFoundAs foundAs) const override;

    common::DynamicWaitRule rule;
};

}  // namespace story
