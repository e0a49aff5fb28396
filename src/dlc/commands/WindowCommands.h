#pragma once

#include "dlc/commands/DlcOziraCommand.h"
#include "dlc/commands/Redirect.h"

// The commands by which one window's story acts on another.

namespace dlc {

/// Opens a new chat and starts its story.
class StartAnCharacterChart final : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override;
    std::string GetSummary() const override;

private:
    void Apply() override;
    void ApplyInReplay() override;

    std::string targetFlowchartName;
    std::string targetBlockName;
};

/// Marks a window as dead: its story stops for good.
class InterruptCharacterChart final : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override { field("windowKeyOfStopping", windowKeyOfStopping); }
    std::string GetSummary() const override;

private:
    void Apply() override;

    std::string windowKeyOfStopping;
};

/// Sends a window's story elsewhere. A window that is not open, or is dead, is left alone.
class InterruptChartAndCallCommand final : public EffectCommand {
public:
    void Fields(flowchart::FieldReader& field) override;
    std::string GetSummary() const override;

private:
    void Apply() override { Interrupt(Playback::Live); }
    void ApplyInReplay() override { Interrupt(Playback::Replayed); }
    void Interrupt(Playback playback) const;

    std::string windowKeyOfStopping;
    common::FlowchartPosInfo target{.flowchartName = {}, .blockName = {}, .commandIndex = 0};
};

}  // namespace dlc
