#pragma once

#include "story/commands/EffectCommand.h"

// The commands that allow, ban and set the device switches.

namespace story {

/// Lets the player use the EH switch.
class ActivateEH final : public EffectCommand {
public:
    std::string GetSummary() const override { return "# 激活EH按钮的交互。"; }

private:
    void Apply() override;
    void Replay() override;
};

class ActivateEOG final : public EffectCommand {
public:
    std::string GetSummary() const override { return "# 激活EOG按钮的交互。"; }

private:
    void Apply() override;
};

class ActivateRadio final : public EffectCommand {
public:
    std::string GetSummary() const override { return "# 激活Radio按钮的交互。"; }

private:
    void Apply() override;
};

/// Keeps the player, and the story too, from using the EH switch.
class BanEHControl final : public EffectCommand {
public:
    std::string GetSummary() const override { return "# 禁用EH按钮的交互。"; }

private:
    void Apply() override;
};

class BanEOGControl final : public EffectCommand {
public:
    std::string GetSummary() const override { return "# 禁用EOG按钮的交互。"; }

private:
    void Apply() override;
};

class BanRadioControl final : public EffectCommand {
public:
    std::string GetSummary() const override { return "# 禁用Radio按钮的交互。"; }

private:
    void Apply() override;
};

/// Sets a switch that is not banned. Live, it holds the block until the switch has come to rest.
class SetSwitchCommand : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override { field("setValue", setValue); }

protected:
    virtual bool SwitchIsAnimating() const = 0;
    std::string SummaryFor(std::string_view device) const;

    bool setValue = false;

private:
    void Run() final;
    Task<> ApplyAtRest();
};

class SetEHValue final : public SetSwitchCommand {
public:
    std::string GetSummary() const override { return SummaryFor("EH"); }

private:
    bool SwitchIsAnimating() const override;
    void Apply() override;
};

class SetRadioValue final : public SetSwitchCommand {
public:
    std::string GetSummary() const override { return SummaryFor("Radio"); }

private:
    bool SwitchIsAnimating() const override;
    void Apply() override;
};

}  // namespace story
