#pragma once

#include "common/commands/WaitSpan.h"
#include "dlc/commands/DlcOziraCommand.h"
#include "dlc/commands/WaitSignals.h"

namespace dlc {

/// A command that holds its window until a deadline, which it registers with the time manager.
class WaitCommand : public DlcOziraCommand {
public:
    EDlcCommandType GetCommandType() override { return EDlcCommandType::TakeTime; }
    engine::Color GetButtonColor() const override { return common::ButtonColors::Waiting; }

    void LoadToDo(DlcLoadData& data) override;
    void LoadOver(DlcLoadData& data) override {
        Arm(data.LoadTime, data.Deadline() - data.LoadTime, WaitStart::Rearmed);
    }

protected:
    void Run() override;

    /// Records the position and registers the wait for `span` from `now`.
    void Arm(DateTime now, TimeSpan span, WaitStart start);
    /// What else a wait of this kind does once it is armed.
    virtual void OnArmed(TimeSpan /*span*/, WaitStart /*start*/) {}
    /// What its log lines begin with.
    virtual std::string LogPrefix() const { return {}; }
};

/// A wait of an authored length, whose end may be announced by a notification.
class FixedWaitCommand : public WaitCommand {
public:
    void Fields(flowchart::FieldReader& field) override;
    TimeSpan GetOverallTimeConsumed() override { return wait.Span(); }

protected:
    void OnArmed(TimeSpan span, WaitStart start) override;
    std::string LogPrefix() const override { return WindowKey() + " "; }

    common::WaitSpan wait;
    bool sendToast = true;
};

/// Waits for a fixed time, or until another window stops or redirects this one.
class WaitTime final : public FixedWaitCommand {
public:
    void Fields(flowchart::FieldReader& field) override;
    std::string GetSummary() const override;
    bool CheckValid() override { return isNeverArrive || !IsLast(); }

    TimeSpan GetOverallTimeConsumed() override { return isNeverArrive ? TimeSpan::Max() : wait.Span(); }
    DlcOziraCommand* GetNextCommand() override;

    void Announce() override;
    bool GoOnAfterEndedWait() override;
    void PrepareLoad(DlcLoadData& data) override;
    void LoadOver(DlcLoadData& data) override;

private:
    void Run() override;
    void Rearm(DlcLoadData& data);

    bool isNeverArrive = false;
};

/// Waits for a time that follows from the hour at which the story gets here.
class DynamicWaitTime final : public WaitCommand {
public:
    void Fields(flowchart::FieldReader& field) override { rule.Fields(field); }
    std::string GetSummary() const override { return rule.Describe(); }

    TimeSpan GetWaitTimeSpan() const;
    TimeSpan GetOverallTimeConsumed() override { return GetWaitTimeSpan(); }

    void LoadOver(DlcLoadData& data) override;

private:
    common::DynamicWaitRule rule;
};

}  // namespace dlc
