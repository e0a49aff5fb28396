/*
 * Finds the run of choices around one choice and checks whether that group stands in a permitted
 * place. `CollectChoiceGroup` walks up and then down from the member with a step function, which
 * goes either to the plain neighbours or along the way the story takes under the current
 * conditions. The authoring checks use the plain run, so the group they judge does not change with
 * the conditions.
 */
#include "common/commands/ChoiceGroup.h"

#include <algorithm>

#include "engine/Log.h"

namespace common {
namespace {

using enum ECommandRole;
using Step = StoryCommand* (*)(StoryCommand&);

StoryCommand* Below(StoryCommand& command) {
    return static_cast<StoryCommand*>(command.Following());
}

StoryCommand* Above(StoryCommand& command) {
    StoryCommand* above = command.Sibling(command.CommandIndex() - 1);
    while (above && !above->IsEnabled()) above = above->Sibling(above->CommandIndex() - 1);
    return above;
}

/// The `If` that an `Else` or `EndIf` belongs to; null when that is missing or disabled.
StoryCommand* IfOf(StoryCommand& marker) {
    // Disabled commands count in this search, so a marker whose own `If` is disabled gets null and
    // not some other `If` further up.
    for (int i = marker.CommandIndex() - 1; StoryCommand* each = marker.Sibling(i); --i) {
        if (each->Role() == If && each->IndentLevel() == marker.IndentLevel()) {
            return each->IsEnabled() ? each : nullptr;
        }
    }
    return nullptr;
}

/// Where the story goes from `command`.
StoryCommand* Downstream(StoryCommand& command) {
    StoryCommand* last = &command;
    if (command.Role() == If && !command.EntersBody()) last = command.FindMarkerBelow({Else, EndIf});
    // The story meets an `Else` only at the end of the true branch, so the walk goes on below the
    // `EndIf`.
    if (command.Role() == Else) last = command.FindMarkerBelow({EndIf});
    return last ? Below(*last) : nullptr;
}

/// Where the story came from. An `Else` stands for the start of its branch here.
StoryCommand* Upstream(StoryCommand& command) {
    StoryCommand* ifCommand = command.Role() == Else || command.Role() == EndIf ? IfOf(command) : nullptr;
    if (!ifCommand) return Above(command);
    if (command.Role() == Else) return ifCommand;

    // Only an `EndIf` gets here. If the condition holds, the story came from the end of the true
    // branch, just above the `Else` or the `EndIf`. If it fails, the story came from the end of
    // the `Else` branch or, without an `Else`, straight from the `If`.
    StoryCommand* endOfTrueBranch = ifCommand->FindMarkerBelow({Else, EndIf});
    if (ifCommand->EntersBody()) return Above(*endOfTrueBranch);
    return endOfTrueBranch->Role() == Else ? Above(command) : ifCommand;
}

void Gather(std::vector<StoryCommand*>& group, StoryCommand& start, Step step, bool crossesMarkers) {
    for (StoryCommand* each = step(start); each; each = step(*each)) {
        if (each->IsChoice()) {
            // Markers may be crossed, but they do not join the group.
            group.push_back(each);
        } else if (!crossesMarkers || !each->IsIfMarker()) {
            return;
        }
    }
}

bool Refuse(std::string_view reason) {
    engine::LogError("下条Command配置错误原因：{}", reason);  // "the next command is misconfigured, because"
    return false;
}

}  // namespace

std::vector<StoryCommand*> CollectChoiceGroup(StoryCommand& member, EChoiceGroupType groupType) {
    if (!engine::IsMember(groupType)) throw std::out_of_range("groupType");
    const bool followsStory = groupType == EChoiceGroupType::CheckIf;
    const bool crossesMarkers = groupType != EChoiceGroupType::Abs;

    // With B as the member of A, B, C: the upward walk gives B, A, the reversal A, B, and the
    // downward walk adds C.
    std::vector<StoryCommand*> group{&member};
    Gather(group, member, followsStory ? Upstream : Above, crossesMarkers);
    std::ranges::reverse(group);
    Gather(group, member, followsStory ? Downstream : Below, crossesMarkers);
    return group;
}

bool IsGroupClosed(const std::vector<StoryCommand*>& group) {
    const IfStruct& first = group.front()->UpdateIfStruct();
    const IfStruct& last = group.back()->UpdateIfStruct();
    return (first.IsInside() && first.ifCommand == last.ifCommand) || group.back()->IsLast();
}

bool CheckOptionPlace(StoryCommand& option) {
    const auto group = CollectChoiceGroup(option, EChoiceGroupType::Abs);
    if (IsGroupClosed(group)) return true;
    // Markers and further choices, such as those of another branch, may still follow the group.
    // Any other command before the end of the block is an error.
    for (StoryCommand* each = Below(*group.back()); each; each = Below(*each)) {
        if (each->IsChoice() || each->IsIfMarker()) continue;
        engine::LogError("下条PlayerChoice不合法原因：选项组的最后一条不位于Block末尾");  // does not end its block
        return false;
    }
    return true;
}

bool CheckDefaultChoice(StoryCommand& defaultChoice, TimeSpan wait) {
    const auto group = CollectChoiceGroup(defaultChoice, EChoiceGroupType::Abs);
    // The count includes the command itself, so one is the normal result.
    const auto defaults = std::ranges::count(group, DefaultChoice, &StoryCommand::Role);

    if (wait <= TimeSpan::Zero()) return Refuse("DefaultChoice时间配置有误！");  // it takes no time
    if (defaults > 1) return Refuse("同一选项组中存在其他DefaultChoice！");      // it is not the only one
    if (group.back() != &defaultChoice) return Refuse("DefaultChoice没有放置在ChoiceGroup最后！");  // not the last
    return IsGroupClosed(group);
}

void LogEmptyTargetOf(const StoryCommand& defaultChoice) {
    engine::LogError("位于{0}、{1}的第0条命令为空或不为OziraCommand，GetNext失败！info:{2}",
                     defaultChoice.GetFlowchart().Name(), defaultChoice.ParentBlock().Name(), defaultChoice);
}

}  // namespace common
