#pragma once

#include "common/commands/Jumps.h"
#include "story/commands/EffectCommand.h"

namespace story {

/// A command after which this story does not go on, live or replayed.
class FinalCommand : public HaltCommand<> {
public:
    void LoadToDo(LoadData&) final { Apply(); }

protected:
    virtual void Apply() = 0;

private:
    void Run() final {
        RegisterCommandInfo();
        Apply();
    }
};

/// Throws the story away and begins it anew. The settings and the endings reached stay.
class RestartGame final : public FinalCommand {
public:
    OziraCommand* GetNextCommand() override;
    std::string GetSummary() const override { return "# 重启游戏 "; }
    bool CheckValid() override { return common::EndsItsBranch(*this); }

private:
    void Apply() override;
};

/// The end of the game: the saved story is deleted, so that a new one can begin.
class EndMark final : public FinalCommand {
public:
    OziraCommand* GetNextCommand() override;
    std::string GetSummary() const override { return "# 标记游戏结束 "; }
    bool CheckValid() override { return IsLast(); }

private:
    void Apply() override;
};

/// Says whether running out of oxygen ends the story, and with which flowchart.
class ConfigSpecialEnd final : public EffectCommand {
public:
    ConfigSpecialEnd();

    void Fields(flowchart::FieldReader& field) override {
        field("o2RunOutFlowchartName", o2RunOutFlowchartName);
        field("setCanTrigger", setCanTrigger);
    }

    std::string GetSummary() const override { return "# " + Describe() + " "; }

private:
    void Apply() override;
    std::string Describe() const;

    std::string o2RunOutFlowchartName;
    bool setCanTrigger = false;
};

/// Notes that the player has reached an ending.
class GetAchievement final : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override { field("achievementId", achievementId); }

    std::string GetSummary() const override { return "# 获得成就：" + achievementId; }
    bool CheckValid() override { return !achievementId.empty() && !IsLast(); }

private:
    void Apply() override;

    std::string achievementId;
};

}  // namespace story
