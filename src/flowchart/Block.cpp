#include "flowchart/Block.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "flowchart/Flowchart.h"

namespace flowchart {

Block::Block(Flowchart& flowchart, std::string name)
    : Object(&flowchart), flowchart(flowchart), name(std::move(name)) {}

Command* Block::CommandAt(int index) const {
    return 0 <= index && index < CommandCount() ? commands[index].get() : nullptr;
}

Command* Block::FirstEnabledFrom(int index) const {
    while (CommandAt(index) && !commands[index]->IsEnabled()) ++index;
    return CommandAt(index);
}

void Block::Execute(int commandIndex) {
    if (commandIndex < 0 || commandIndex > CommandCount()) {
        engine::LogError("Block {} of flowchart {} has no command {}", name, flowchart.Name(), commandIndex);
        return;
    }
    Stop();
    nextIndex = commandIndex;
    flowchart.Run(*this);
}

void Block::Stop() {
    deferredStep.Cancel();
    nextIndex.reset();
    if (Command* stopped = std::exchange(activeCommand, nullptr)) {
        stopped->Cancel();
        stopped->OnStopExecuting();
    }
}

void Block::Advance() {
    nextIndex = std::exchange(activeCommand, nullptr)->CommandIndex() + 1;
    if (isEntering) {
        flowchart.Run(*this);
    } else {
        deferredStep.Defer([this] { flowchart.Run(*this); });
    }
}

void Block::Enter(Command& command) {
    activeCommand = &command;
    isEntering = true;
    try {
        command.OnEnter();
    } catch (const std::exception& exception) {
        engine::LogException(exception);
        Stop();
    }
    isEntering = false;
}

}  // namespace flowchart
