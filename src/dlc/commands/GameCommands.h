#pragma once

#include "dlc/commands/DlcOziraCommand.h"

// The commands that act on the game around the chat.

namespace dlc {

class ChangeBGMusic final : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override { field("musicId", musicId); }
    std::string GetSummary() const override;
    bool CheckValid() override;

private:
    void Apply() override;

    std::string musicId;
};

/// Allows or forbids the player to skip this window's waits.
class ConfigPlayerSkip final : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override { field("setValue", setValue); }
    std::string GetSummary() const override;

private:
    void Apply() override;

    bool setValue = true;
};

/// Throws the progress of every window away and begins the story anew. The settings stay.
class RestartGame final : public HaltCommand {
public:
    std::string GetSummary() const override { return "【重启游戏】"; }
    bool CheckValid() override;

    DlcOziraCommand* GetNextCommand() override;
    void LoadToDo(DlcLoadData& data) override;

private:
    void Run() override;
};

}  // namespace dlc
