#include "flowchart/Command.h"

#include <algorithm>

#include "flowchart/CommandRegistry.h"
#include "flowchart/Flowchart.h"

namespace flowchart {

Flowchart& Command::GetFlowchart() const {
    return block->GetFlowchart();
}

Command* Command::Following() const {
    return block->FirstEnabledFrom(index + 1);
}

bool Command::IsExecuting() const {
    return block->ActiveCommand() == this;
}

void Command::Continue() {
    if (IsExecuting()) block->Advance();
}

void Command::StopParentBlock() {
    block->Stop();
}

const std::string& Command::TypeName() const {
    return info->typeName;
}

std::string Command::Location() const {
    return fmt::format("{}:{}", GetFlowchart().SourcePath(), sourceLine);
}

std::string Command::ToString() const {
    return fmt::format("#Type:{}, Flowchart:{}, Block:{}, Index:{}#", TypeName(), GetFlowchart().Name(), block->Name(),
                       index);
}

bool Command::MayCallBlock(const Block& target) const {
    return std::ranges::count(GetConnectedBlocks(), &target) > 0;
}

}  // namespace flowchart
