#pragma once

#include "common/commands/StoryCommand.h"

namespace common {

/// How a story moves from one command to the next. `Family` is that story's command base, which derives from this.
///
/// The other templates of this folder each hold a command type that both stories have. They derive from whichever
/// base the story gives them, so that its own type adds only its summary line and its ties to its managers.
template <class Family>
class TwinCommand : public StoryCommand {
public:
    using FamilyCommand = Family;

    /// The command that follows in story order, or null. Most follow the standard rule.
    virtual Family* GetNextCommand() { return StandardNext(); }

    /// Runs the story live from the command after this one, whether or not this one was entered.
    virtual void ExecuteFromNext() {
        StopParentBlock();
        if (Family* next = IsLast() ? GetNextCommand() : QuietNext()) return next->ExecuteFromHere();
        LogNothingToExecute();
    }

    /// The next enabled command of the block; at the block's end, null.
    Family* QuietNext() const { return AsFamily(Following()); }

    /// The same, where the block's end is a logged error.
    Family* StandardNext() const {
        if (IsLast()) LogNoNextCommand();
        return QuietNext();
    }

    /// Where the block would begin when run from that index. Null without a block or a command.
    static Family* FirstCommandOf(const flowchart::Block* block, int commandIndex = 0) {
        return block ? AsFamily(block->FirstEnabledFrom(commandIndex)) : nullptr;
    }

    static Family* AsFamily(flowchart::Command* command) { return static_cast<Family*>(command); }

protected:
    /// Writes the variables that the program provides into the flowchart, before a condition is evaluated.
    virtual void RefreshDynamicVariables() = 0;

    /// The story was to go on after this command, and its block has ended.
    virtual void OnBlockRunOut() {}

    /// Leaves this command for `next`. Without one, the block has run out.
    void JumpTo(Family* next) {
        StopParentBlock();
        next ? next->ExecuteFromHere() : OnBlockRunOut();
    }
};

}  // namespace common
