#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "flowchart/FieldReader.h"

namespace flowchart {

class Block;
class Flowchart;
struct CommandInfo;

/// One step of a block. It is entered, does its work at once or over time, and continues.
///
/// A command owns the tasks and subscriptions that it starts. They end when its block is stopped while it executes,
/// when all blocks of its flowchart are stopped, and with the flowchart; continuing does not end them.
class Command : public engine::Object {
public:
    static constexpr engine::Color DefaultButtonColor = engine::Color::White();

    /// States the authored fields. `itemId`, `enabled` and `indent` belong to every command and are read already.
    virtual void Fields(FieldReader& /*field*/) {}
    /// Called when the whole file has been read.
    virtual void OnAfterDeserialize() {}

    Flowchart& GetFlowchart() const;
    Block& ParentBlock() const { return *block; }
    int CommandIndex() const { return index; }
    int IndentLevel() const { return indentLevel; }
    int ItemId() const { return itemId; }
    bool IsEnabled() const { return enabled; }

    /// The next enabled command of the block, or null.
    Command* Following() const;
    /// Whether no enabled command follows in the block.
    bool IsLast() const { return !Following(); }

    /// From being entered until it continues or its block is stopped.
    bool IsExecuting() const;

    /// Lets the block go on with the next command: in the same loop when called from `OnEnter`, otherwise with this
    /// frame's tasks. It does nothing unless the command is executing, so a second call is harmless.
    virtual void Continue();
    void StopParentBlock();

    /// Its name in story files, with its category, display name and help text.
    const CommandInfo& Info() const { return *info; }
    const std::string& TypeName() const;
    int SourceLine() const { return sourceLine; }
    /// "path:line"
    std::string Location() const;
    /// "#Type:WaitTime, Flowchart:1-1, Block:walk, Index:3#". Saves hold this form.
    std::string ToString() const;

    // Editor aids.

    /// One line on what the command does. It may hold <b> and <color=...> tags.
    virtual std::string GetSummary() const { return {}; }
    virtual engine::Color GetButtonColor() const { return DefaultButtonColor; }
    /// Whether the commands after it are indented one level more.
    virtual bool OpenBlock() const { return false; }
    /// Whether it is indented one level less than the commands before it.
    virtual bool CloseBlock() const { return false; }
    /// The authoring check of its fields and its place. It may log its reasons as errors.
    virtual bool CheckValid() { return true; }
    /// The blocks that it may start.
    virtual std::vector<Block*> GetConnectedBlocks() const { return {}; }
    bool MayCallBlock(const Block& target) const;
    virtual bool HasReference(const Variable& /*variable*/) const { return false; }
    virtual int GetTextWordsCount() const { return 0; }

protected:
    /// An exception that leaves it is logged and stops the block.
    virtual void OnEnter() { Continue(); }
    /// Its block was stopped while it was executing.
    virtual void OnStopExecuting() {}

private:
    friend class Block;
    friend class FlowchartReader;

    const CommandInfo* info = nullptr;
    Block* block = nullptr;
    int index = 0;
    int indentLevel = 0;
    int itemId = 0;
    int sourceLine = 0;
    bool enabled = true;
};

/// A command whose text has a row in the string table.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;

    virtual std::string GetStringId() const = 0;
    virtual std::string GetStandardText() const = 0;
    virtual void SetStandardText(const std::string& standardText) = 0;
    /// A note for the translator.
    virtual std::string GetDescription() const { return {}; }
};

}  // namespace flowchart
