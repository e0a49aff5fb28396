/*
 * Looks up the markers that bound the branches of an `If` and logs what is missing; a null result
 * is passed on to the caller.
 */
#include "common/commands/Conditionals.h"

#include "engine/Log.h"

namespace common {

StoryCommand* RequireElseOrEndIf(const StoryCommand& ifCommand) {
    StoryCommand* marker = ifCommand.FindMarkerBelow({ECommandRole::Else, ECommandRole::EndIf});
    if (!marker) engine::LogError("{}无对应的Else或EndIf Command，请检查配置！", ifCommand);
    return marker;
}

StoryCommand* RequireEndIf(const StoryCommand& elseCommand) {
    StoryCommand* endIf = elseCommand.FindMarkerBelow({ECommandRole::EndIf});
    if (!endIf) engine::LogError("{}无对应的EndIf Command，请检查配置！", elseCommand);
    return endIf;
}

// Comes on top of the error from `RequireEndIf`, which the `Else` has called just before.
void LogElseHasNoNext(const StoryCommand& elseCommand) {
    engine::LogError("位于{0}、{1}的第{2}条命令的下条命令为空或不为OziraCommand，GetNext失败！",
                     elseCommand.GetFlowchart().Name(), elseCommand.ParentBlock().Name(), elseCommand.CommandIndex());
}

void LogElseCannotGoOn(const StoryCommand& elseCommand) {
    engine::LogError("{} 找不到对应的EndIf Command，请检查配置！", elseCommand);
}

// The story still enters the body in this case, since `EntersBody` is true without the needed
// properties.
void LogIncompleteConditions(const StoryCommand& command) {
    engine::LogError("{} {} Command没有配置合法的条件属性，无法正常运行！", command, command.TypeName());
}

}  // namespace common
