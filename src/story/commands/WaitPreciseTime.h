#pragma once

#include <optional>

#include "story/commands/OziraCommand.h"

namespace story {

/// Holds the story until a time of day. In the daily mode, this is where an insert may come.
class WaitPreciseTime final : public HaltCommand<> {
public:
    void Fields(flowchart::FieldReader& field) override {
        field("hourNum", hourNum);
        field("minuteNum", minuteNum);
        field("needNewDay", needNewDay);
        field("sendToast", sendToast);
        field("isFirstWaitPreciseTime", isFirstWaitPreciseTime);
    }

    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return common::ButtonColors::Waiting; }
    bool CheckValid() override { return HasTimeOfDay() && !IsLast(); }

    /// When the wait ends if the story reaches it at `start`.
    DateTime GetPreciseTime(DateTime start) const;

    void PrepareLoad(LoadData& loadData, DateTime savedDeadline) override;
    void LoadOver(LoadData& loadData) override;
    OziraCommand* AddTo(Forecast& forecast, bool isCurrent) override;

private:
    static constexpr int NotSet = -1;

    void Run() override;
    bool ClearsCredit() override { return false; }
    DateTime PlannedDeadline(DateTime start) override;

    bool HasTimeOfDay() const;
    /// The same, where not having one is a logged error.
    bool RequireTimeOfDay() const;
    /// `GetPreciseTime`, unless the story has been here before and left a target for the next day.
    DateTime TargetFrom(DateTime start) const;
    bool OwnsMark() const;
    void KeepMark(DateTime target) const;
    void OnPassed() const;
    bool Register(DateTime target, std::string_view hookName);

    int hourNum = NotSet;
    int minuteNum = NotSet;
    bool needNewDay = false;
    bool sendToast = true;
    bool isFirstWaitPreciseTime = false;  // accepted in story files, and of no effect

    std::optional<DateTime> savedTarget;
};

}  // namespace story
