#pragma once

#include "story/commands/EffectCommand.h"

// The commands that change the background music and what is on the radio.

namespace story {

/// A command that names a piece of music.
class MusicCommand : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override { field("musicId", musicId); }
    bool CheckValid() override;

protected:
    /// What the check adds to its error about music that does not exist.
    virtual std::string MissingMusicDetail() const { return {}; }

    std::string musicId;
};

class ChangeBGMusic final : public MusicCommand {
public:
    std::string GetSummary() const override;

private:
    void Apply() override;
};

/// Puts other music on the radio, at the same place on the dial.
class ChangeRadioMusic final : public MusicCommand {
public:
    std::string GetSummary() const override { return "# 切换收音机收听音乐"; }

private:
    void Apply() override;
};

/// Puts music on the radio, somewhere near the pin, for the player to find.
class EnableRadioMusic final : public MusicCommand {
public:
    void Fields(flowchart::FieldReader& field) override {
        MusicCommand::Fields(field);
        field("initQuality", initQuality);
        field("finalPosPercentOffset", finalPosPercentOffset);
    }
    std::string GetSummary() const override { return "# 启用收音机收听音乐，ID为" + musicId; }

private:
    void Apply() override;
    std::string MissingMusicDetail() const override { return "ID为：" + musicId; }

    /// How clear it is where the pin stands, from 0 to 1.
    float initQuality = 0.5f;
    /// How far it reaches to either side of its best position, from 0 to 0.5.
    float finalPosPercentOffset = 0.25f;
};

/// Leaves only noise on the radio.
class DisableRadioMusic final : public EffectCommand {
public:
    std::string GetSummary() const override { return "# 禁用收音机收听音乐"; }

private:
    void Apply() override;
};

}  // namespace story
