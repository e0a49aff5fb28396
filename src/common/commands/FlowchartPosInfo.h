#pragma once

#include <string>

namespace flowchart {
class Command;
class Flowchart;
}  // namespace flowchart

namespace common {

/// A place in a story.
struct FlowchartPosInfo {
    std::string flowchartName;
    std::string blockName;
    int commandIndex = -1;

    void Fields(auto& field) {
        field("flowchartName", flowchartName);
        field("blockName", blockName);
        field("commandIndex", commandIndex);
    }

    static FlowchartPosInfo Of(const flowchart::Command& command);
    /// The first command of the block that is named like its flowchart.
    static FlowchartPosInfo StartOf(const std::string& flowchartName) { return {flowchartName, flowchartName, 0}; }

    void Reset() { *this = {}; }

    bool operator==(const FlowchartPosInfo&) const = default;
};

/// Moves a saved position whose block or command the flowchart no longer has to the start of the flowchart or of the
/// block, with a warning. Tells whether it had to.
bool RepairPosition(const flowchart::Flowchart& flowchart, FlowchartPosInfo& position);

}  // namespace common
