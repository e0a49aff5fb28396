/*
 * Works out how a block is nested from the roles and indent levels of its commands, since no tree
 * of bodies is kept here. The searches walk the neighbours by index through `Sibling` and end at
 * the null past either end of the block. `UpdateIfStruct` joins them: it looks up for the `If`,
 * down for the `EndIf`, and then from the `If` for an `Else`. Its result stays in `ifStruct` and
 * is as old as the last call.
 */
#include "common/commands/StoryCommand.h"

#include <algorithm>

#include "engine/Log.h"

namespace common {

using enum ECommandRole;

bool IfStruct::EvaluateIf() const {
    return ifCommand && ifCommand->EntersBody();
}

bool StoryCommand::IsIfMarker() const {
    return Role() == If || Role() == Else || Role() == EndIf;
}

StoryCommand* StoryCommand::Sibling(int commandIndex) const {
    return static_cast<StoryCommand*>(ParentBlock().CommandAt(commandIndex));
}

StoryCommand* StoryCommand::FindMarkerBelow(std::initializer_list<ECommandRole> roles) const {
    for (int i = CommandIndex() + 1; StoryCommand* each = Sibling(i); ++i) {
        const bool hasRole = std::ranges::count(roles, each->Role()) > 0;
        // The indent must match exactly, so the markers of a nested block are passed over: from an
        // `If` at level 1, an `Else` at level 2 belongs to another `If`.
        if (hasRole && each->IsEnabled() && each->IndentLevel() == IndentLevel()) return each;
    }
    return nullptr;
}

StoryCommand* StoryCommand::FindOpener(ECommandRole role) const {
    // A command at level 0 lies in no body.
    if (IndentLevel() == 0) return nullptr;
    for (int i = CommandIndex() - 1; StoryCommand* each = Sibling(i); --i) {
        // An `Else` one level out is skipped, so that a command in the `Else` body still reaches
        // the `If` above it.
        if (each->IndentLevel() != IndentLevel() - 1 || each->Role() == Else) continue;
        if (each->Role() == role) return each;
        if (each->OpenBlock() || each->CloseBlock()) break;  // a body of another kind, or one that has ended
    }
    return nullptr;
}

StoryCommand* StoryCommand::FindCloser(ECommandRole role) const {
    for (int i = CommandIndex() + 1; StoryCommand* each = Sibling(i); ++i) {
        if (each->Role() == role && each->IndentLevel() == IndentLevel() - 1) return each;
    }
    return nullptr;
}

const IfStruct& StoryCommand::UpdateIfStruct() {
    // Cleared first, so that each early return leaves `pos` at Null and `IsInside` false, even
    // when an `If` was found without its `EndIf`.
    ifStruct.InitToZero();
    ifStruct.ifCommand = FindOpener(If);
    if (!ifStruct.ifCommand) {
        if (IndentLevel() > 0 && IsIndentedOnlyByIf()) {
            // Indented, but under no If.
            engine::LogError("UpdateIfStruct过程中：{0}有缩进但无合法If！请检查配置！:{1} {2} {3}", TypeName(),
                             GetFlowchart().Name(), ParentBlock().Name(), CommandIndex());
        }
        return ifStruct;
    }

    ifStruct.endIfCommand = FindCloser(EndIf);
    if (!ifStruct.endIfCommand) {
        engine::LogError("UpdateIfStruct过程中：{0}拥有对应If但并无EndIf！请检查配置！", TypeName());  // no EndIf
        return ifStruct;
    }

    // `EndIf` is sought too, to stop the search there. Otherwise the `Else` of a later `If` at the
    // same level would be taken for this one's.
    StoryCommand* marker = ifStruct.ifCommand->FindMarkerBelow({Else, EndIf});
    if (marker && marker->Role() == Else) ifStruct.elseCommand = marker;
    // With the `If` at index 2 and the `Else` at 5, command 3 is InIf and command 6 is InElse.
    const bool inElse = ifStruct.elseCommand && ifStruct.elseCommand->CommandIndex() < CommandIndex();
    ifStruct.pos = inElse ? IfStruct::PosInIf::InElse : IfStruct::PosInIf::InIf;
    return ifStruct;
}

void StoryCommand::LogNoNextCommand() const {
    engine::LogError("位于{0}、{1}的第{2}条命令已为最后一条Command，getNext失败！", GetFlowchart().Name(),
                     ParentBlock().Name(), CommandIndex());
}

void StoryCommand::LogNothingToExecute() const {
    engine::LogWarning("ExecuteFromNext()尝试执行空的Next命令！已被阻止！info:{}", ToString());
}

void LogEmptyTarget(std::string_view flowchartName, std::string_view blockName, int commandIndex) {
    engine::LogError("位于{0}、{1}的第{2}条命令为空或不为OziraCommand，GetNext失败！", flowchartName, blockName,
                     commandIndex);
}

}  // namespace common
