#include "flowchart/CommandRegistry.h"

namespace flowchart {

void CommandRegistry::Add(std::string_view typeName, std::string_view displayName, std::string_view helpText,
                          std::unique_ptr<Command> (*create)()) {
    commands[std::string{typeName}] = {
        .typeName = std::string{typeName},
        .category = category,
        .displayName = std::string{displayName.empty() ? typeName : displayName},
        .helpText = std::string{helpText},
        .create = create,
    };
}

void CommandRegistry::AddEventHandler(std::string_view typeName, std::string_view helpText) {
    eventHandlers[std::string{typeName}] = {std::string{typeName}, category, std::string{helpText}};
}

}  // namespace flowchart
