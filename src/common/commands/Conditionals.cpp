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

void LogIncompleteConditions(const StoryCommand& command) {
    engine::LogError("{} {} Command没有配置合法的条件属性，无法正常运行！", command, command.TypeName());
}

}  // namespace common
