#pragma once

#include "common/commands/Variables.h"
#include "dlc/commands/DlcOziraCommand.h"

namespace dlc {

/// Asks the player to type a text, which goes into a story variable.
class InputCommand : public HaltCommand {
public:
    void Fields(flowchart::FieldReader& field) override { input.Fields(field); }
    bool AsksThePlayer() const override { return true; }
    void LoadToDo(DlcLoadData& /*data*/) override { Run(); }

protected:
    /// The text has been stored and posted.
    virtual void OnSubmitted() = 0;
    std::string Summary(std::string_view label, std::string_view remark) const;

private:
    void Run() override;
    void Submit(std::string typed);

    common::TypedInput input;
};

/// Takes one text and goes on.
class PlayerInput final : public InputCommand {
public:
    std::string GetSummary() const override { return Summary("【玩家输入】", ""); }

private:
    void OnSubmitted() override;
};

/// Takes text after text, until the window is stopped or redirected.
class PlayerInputWithOutDeleteField final : public InputCommand {
public:
    std::string GetSummary() const override { return Summary("【玩家持续输入】", "。但不退出输入模式"); }

private:
    void OnSubmitted() override;
};

/// Shows a found document in place of the window's chat.
class TextFileCommand final : public HaltCommand {
public:
    void Fields(flowchart::FieldReader& field) override { field("textFileKey", textFileKey); }
    std::string GetSummary() const override;
    bool CheckValid() override;

    TimeSpan GetOverallTimeConsumed() override { return TimeSpan::Zero(); }
    DlcOziraCommand* GetNextCommand() override { return this; }

    bool AsksThePlayer() const override { return true; }
    void Announce() override { UpdateReminderState(); }
    void UpdateReminderState() override;

    void LoadToDo(DlcLoadData& /*data*/) override { ShowDocument(); }
    /// A dead window keeps its document.
    void LoadStopped(DlcLoadData& data) override;

private:
    void Run() override;
    void ShowDocument();

    std::string textFileKey;
};

}  // namespace dlc
