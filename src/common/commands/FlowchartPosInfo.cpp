/*
 * Takes the position of a command, and mends a saved position that the flowchart no longer
 * matches.
 */
#include "common/commands/FlowchartPosInfo.h"

#include "engine/Log.h"
#include "flowchart/Flowchart.h"

namespace common {
namespace {

void WarnOfRepair(const auto& saved, const auto& repaired) {
    engine::LogWarning("###### 读档Warning！Block不存在，修正：{0}=>{1}", saved, repaired);  // "no such block"
}

}  // namespace

FlowchartPosInfo FlowchartPosInfo::Of(const flowchart::Command& command) {
    return {command.GetFlowchart().Name(), command.ParentBlock().Name(), command.CommandIndex()};
}

bool RepairPosition(const flowchart::Flowchart& flowchart, FlowchartPosInfo& position) {
    const flowchart::Block* block = flowchart.FindBlock(position.blockName);
    if (!block) {
        // Logged before the overwrite, which would lose the saved block name.
        WarnOfRepair(position.blockName, flowchart.Name());
        position = FlowchartPosInfo::StartOf(flowchart.Name());
        return true;
    }
    if (!block->CommandAt(position.commandIndex)) {
        WarnOfRepair(position.commandIndex, 0);
        // The block stays and only the index changes: index 7 in a block of five commands becomes
        // 0.
        position.commandIndex = 0;
        return true;
    }
    return false;
}

}  // namespace common
