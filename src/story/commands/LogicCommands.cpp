/*
 * Applies a variable's operation, then hands the result to FlowchartMgr to keep.
 */
#include "story/commands/LogicCommands.h"

#include "story/managers/FlowchartMgr.h"

namespace story {

void SetVariable::Apply() {
    DoSetOperation();
    if (Target()) FlowchartMgr::instance->SetVariable(*Target());
}

}  // namespace story
