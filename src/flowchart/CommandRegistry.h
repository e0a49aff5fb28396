#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "flowchart/Command.h"

namespace flowchart {

/// A command type, as story files and the editor aids know it.
struct CommandInfo {
    std::string typeName;
    std::string category;
    std::string displayName;
    std::string helpText;
    std::unique_ptr<Command> (*create)() = nullptr;
};

/// A kind of event that a story file can bind a block to: `eventHandlers: {intro: OnGameStart}`.
struct EventHandlerInfo {
    std::string typeName;
    std::string category;
    std::string helpText;
};

/// The command and event-handler types that one story's files may use. It outlives the flowcharts read with it.
class CommandRegistry {
public:
    template <class Info>
    using ByName = std::map<std::string, Info, std::less<>>;

    explicit CommandRegistry(std::string category) : category(std::move(category)) {}

    /// Without a display name, the type name serves as one.
    template <std::derived_from<Command> T>
    void Add(std::string_view typeName, std::string_view displayName = {}, std::string_view helpText = {}) {
        Add(typeName, displayName, helpText, []() -> std::unique_ptr<Command> { return std::make_unique<T>(); });
    }

    void AddEventHandler(std::string_view typeName, std::string_view helpText = {});

    const ByName<CommandInfo>& Commands() const { return commands; }
    const ByName<EventHandlerInfo>& EventHandlers() const { return eventHandlers; }

private:
    void Add(std::string_view typeName, std::string_view displayName, std::string_view helpText,
             std::unique_ptr<Command> (*create)());

    std::string category;
    ByName<CommandInfo> commands;
    ByName<EventHandlerInfo> eventHandlers;
};

}  // namespace flowchart
