#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Format.h"
#include "flowchart/Block.h"
#include "flowchart/LoopGuard.h"
#include "flowchart/Variable.h"

namespace flowchart {

class CommandRegistry;

/// One instance of a story file: its blocks and its variables. Its owner ends it with `engine::Destroy`, which a
/// command of the flowchart may bring about itself.
class Flowchart final : public engine::Object {
public:
    /// A fresh instance of the story file at that resource path, with its texts in the active language. The file is
    /// parsed only once. Null when there is no such file; throws `engine::DataError` when it has a mistake.
    static std::unique_ptr<Flowchart> Load(std::string_view resourcePath, const CommandRegistry& registry);
    /// Whether there is such a file, readable or not.
    static bool Exists(std::string_view resourcePath);

    Flowchart(std::string name, std::string sourcePath) : name(std::move(name)), sourcePath(std::move(sourcePath)) {}

    const std::string& Name() const { return name; }
    const std::string& LocalizationId() const { return name; }
    const std::string& SourcePath() const { return sourcePath; }

    /// In the file's order.
    const std::vector<std::unique_ptr<Block>>& Blocks() const { return blocks; }
    Block* FindBlock(std::string_view blockName) const;

    /// False, with a logged error, when there is no such block.
    bool ExecuteBlock(std::string_view blockName, int commandIndex = 0);
    void StopBlock(std::string_view blockName);
    /// Also ends whatever the flowchart, its blocks and its commands have started.
    void StopAllBlocks();
    /// Starts the blocks that are bound to that event-handler type.
    void RaiseEvent(std::string_view eventHandlerName);

    /// For a command that lets story time pass without waiting, so that a long run of those is not taken for a loop.
    void ReachStoryTime(DateTime moment) { loopGuard.Reach(moment); }

    /// In the file's order.
    std::deque<Variable>& Variables() { return variables; }
    Variable* FindVariable(std::string_view key);
    /// Replaces each "{$key}" that names a variable. What is put in is not searched again.
    std::string SubstituteVariables(std::string_view text);

private:
    friend class Block;
    friend class FlowchartReader;

    void Run(Block& block);
    void Step(Block& block);

    std::string name;
    std::string sourcePath;
    std::deque<Variable> variables;
    std::vector<std::unique_ptr<Block>> blocks;

    std::deque<Block*> readyBlocks;
    bool isRunning = false;
    LoopGuard loopGuard;
};

}  // namespace flowchart
