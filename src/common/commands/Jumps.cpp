/*
 * Checks where jumps and other commands that end a branch have been placed.
 */
#include "common/commands/Jumps.h"

#include "engine/Log.h"

namespace common {

bool CheckFlowchartJump(StoryCommand& jump, const std::string& pathPrefix, const std::string& flowchartName) {
    // Inside an `If` block the jump passes before its flowchart name is looked at.
    if (jump.UpdateIfStruct().IsInside()) return true;
    if (flowchartName.empty()) return false;
    if (!flowchart::Flowchart::Exists(pathPrefix + flowchartName)) {
        engine::LogError("{}不存在，请检查配置！", flowchartName);  // it does not exist
        return false;
    }
    return jump.IsLast();
}

bool EndsItsBranch(StoryCommand& command) {
    return command.UpdateIfStruct().IsInside() || command.IsLast();
}

}  // namespace common
