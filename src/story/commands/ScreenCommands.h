#pragma once

#include "story/commands/EffectCommand.h"

// The commands that change what the screen shows and offers. Those for the phone's controls do nothing elsewhere.

namespace story {

enum class EButtonType { HRMBtn, EOGBtn, EHBtn, RadioBtn, TabInput };

class ToggleWarningAni final : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override { field("targetValue", targetValue); }
    std::string GetSummary() const override { return targetValue ? "# 开启警告动画" : "# 关闭警告动画"; }

private:
    void Apply() override;

    bool targetValue = false;
};

/// Makes one of the phone's controls pulse until the player has used it.
class HighlightButton final : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override { field("buttonType", buttonType); }
    std::string GetSummary() const override { return "设定高亮按钮为：" + engine::NameOf(buttonType); }

private:
    void Apply() override;

    EButtonType buttonType = EButtonType::HRMBtn;
};

/// Shows or hides the phone's skip button.
class SetSkipBtn final : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override { field("state", state); }
    std::string GetSummary() const override { return "# 激活Skip按钮的交互。"; }

private:
    void Apply() override;

    bool state = false;
};

/// Says whether the player may skip waits, by key or by button.
class ConfigPlayerSkip final : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override { field("setValue", setValue); }
    std::string GetSummary() const override { return setValue ? "# 开启玩家跳过 " : "# 关闭玩家跳过 "; }

private:
    void Apply() override;

    bool setValue = true;
};

}  // namespace story
