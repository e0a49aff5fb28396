#pragma once

#include "common/commands/TwinCommand.h"

namespace common {

/// The authoring check of a jump to another flowchart. A flowchart that does not exist is a logged error.
bool CheckFlowchartJump(StoryCommand& jump, const std::string& pathPrefix, const std::string& flowchartName);

/// Whether nothing can run after the command: it is directly inside an `If` block, or the last of its block.
bool EndsItsBranch(StoryCommand& command);

/// `CallBlock`: goes on in another block of the flowchart, or at the start of its own. The story's own type enters
/// it with `JumpTo(GetNextCommand())`.
template <class Base>
class CallBlockCommand : public Base {
public:
    void Fields(flowchart::FieldReader& field) override { field("targetBlock", targetBlock); }

    bool CheckValid() override { return this->UpdateIfStruct().IsInside() || (targetBlock && this->IsLast()); }

    std::vector<flowchart::Block*> GetConnectedBlocks() const override {
        if (!targetBlock) return {};
        return {targetBlock};
    }

    typename Base::FamilyCommand* GetNextCommand() override {
        auto* next = this->FirstCommandOf(targetBlock);
        if (!next) LogEmptyTarget(this->GetFlowchart().Name(), targetBlock ? targetBlock->Name() : "");
        return next;
    }

protected:
    flowchart::Block* targetBlock = nullptr;
};

}  // namespace common
