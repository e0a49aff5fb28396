#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flowchart/Command.h"

namespace flowchart {

struct EventHandlerInfo;

/// A named list of commands, of which at most one executes at a time.
class Block final : public engine::Object {
public:
    Block(Flowchart& flowchart, std::string name);

    const std::string& Name() const { return name; }
    Flowchart& GetFlowchart() const { return flowchart; }
    /// The event that the story file binds the block to, or null.
    const EventHandlerInfo* EventHandler() const { return eventHandler; }

    const std::vector<std::unique_ptr<Command>>& Commands() const { return commands; }
    int CommandCount() const { return static_cast<int>(commands.size()); }
    /// Null outside the block.
    Command* CommandAt(int index) const;
    /// The command that would run first if the block were started at `index`, or null.
    Command* FirstEnabledFrom(int index = 0) const;

    /// Runs the commands from `commandIndex` on until one does not continue; a block that is executing starts over.
    /// Called from an enter hook of the same flowchart, it begins when that hook has returned, so jumps do not deepen
    /// the stack. A command that jumps stops its own block first: the target may be the same one.
    void Execute(int commandIndex = 0);
    void Stop();

    bool IsExecuting() const { return activeCommand || nextIndex; }
    Command* ActiveCommand() const { return activeCommand; }

private:
    friend class Command;
    friend class Flowchart;
    friend class FlowchartReader;

    void Advance();
    void Enter(Command& command);

    Flowchart& flowchart;
    std::string name;
    const EventHandlerInfo* eventHandler = nullptr;
    std::vector<std::unique_ptr<Command>> commands;

    Command* activeCommand = nullptr;
    std::optional<int> nextIndex;  // between two commands
    bool isEntering = false;
    engine::Scope deferredStep{this};
};

}  // namespace flowchart
