#pragma once

#include <stdexcept>

#include "engine/TimeSpan.h"
#include "flowchart/Flowchart.h"

namespace common {

/// How the catch-up treats a command: it passes when the time left covers it, passes at once, or stops the walk.
enum class ECommandType { TakeTime = 0, Instant = 1, Halt = 2 };

/// What a command means to the structure of its block.
enum class ECommandRole { Other, If, Else, EndIf, ConditionWait, EndConditionWait, Choice, DefaultChoice };

enum class ESearchType { UpNear = 0, DownNear = 1 };

/// The colours of the command families in the editor aids.
namespace ButtonColors {
inline constexpr engine::Color Message{0.4862745f, 0.39607844f, 0.4f, 1};
inline constexpr engine::Color Waiting{0.5f, 0.5f, 0.5f, 1};
inline constexpr engine::Color Logic{0.99215686f, 0.99215686f, 0.5882353f, 1};
inline constexpr engine::Color FlowchartJump{1, 0, 0, 1};
}  // namespace ButtonColors

class StoryCommand;

/// Where a command stands in the `If` block that directly encloses it.
struct IfStruct {
    enum class PosInIf { Null = 0, InIf = 1, InElse = 2 };

    PosInIf pos = PosInIf::Null;
    StoryCommand* ifCommand = nullptr;
    StoryCommand* endIfCommand = nullptr;
    StoryCommand* elseCommand = nullptr;

    void InitToZero() { *this = {}; }
    bool IsInside() const { return pos != PosInIf::Null; }
    /// False without an `If`.
    bool EvaluateIf() const;
};

/// A command of either story, as far as the structure of its block goes. A story's registry holds only types of that
/// story, so a command's neighbours are always of its own family.
class StoryCommand : public flowchart::Command {
public:
    virtual ECommandType GetCommandType() = 0;
    /// The real time that the command takes in the catch-up.
    virtual TimeSpan GetOverallTimeConsumed() = 0;

    virtual ECommandRole Role() const { return ECommandRole::Other; }
    bool IsChoice() const { return Role() == ECommandRole::Choice || Role() == ECommandRole::DefaultChoice; }
    bool IsIfMarker() const;
    /// Whether the story would now go into the indented body that this command opens.
    virtual bool EntersBody() { return false; }

    /// Most commands need one after them.
    bool CheckValid() override { return !IsLast(); }

    /// The command at that index of the same block, or null.
    StoryCommand* Sibling(int commandIndex) const;
    /// The first enabled command below with this one's indent and one of these roles, or null.
    StoryCommand* FindMarkerBelow(std::initializer_list<ECommandRole> roles) const;

    /// The nearest T above or below in the block. `targetCommandIndex` is set only when there is one.
    template <class T>
    T* SearchCommand(ESearchType searchType, int& targetCommandIndex) const;

    /// Refreshes `ifStruct`. An incomplete `If` block is a logged error.
    const IfStruct& UpdateIfStruct();

    /// Runs the block from this command on.
    void ExecuteFromHere() { ParentBlock().Execute(CommandIndex()); }

    IfStruct ifStruct;

protected:
    /// The command with that role whose body directly holds this one, or null.
    StoryCommand* FindOpener(ECommandRole role) const;
    /// The first command below with that role and one indent level less, or null.
    StoryCommand* FindCloser(ECommandRole role) const;

    /// Whether only an `If` can indent a command in this story, so that any other indent is a mistake.
    virtual bool IsIndentedOnlyByIf() const { return true; }

    void LogNoNextCommand() const;
    void LogNothingToExecute() const;
};

/// Logs that a jump leads to a place without a command.
void LogEmptyTarget(std::string_view flowchartName, std::string_view blockName, int commandIndex = 0);

template <class T>
T* StoryCommand::SearchCommand(ESearchType searchType, int& targetCommandIndex) const {
    if (!engine::IsMember(searchType)) throw std::out_of_range("searchType");
    const int step = searchType == ESearchType::UpNear ? -1 : 1;
    for (int i = CommandIndex() + step; Sibling(i); i += step) {
        if (auto* found = dynamic_cast<T*>(Sibling(i))) {
            targetCommandIndex = i;
            return found;
        }
    }
    return nullptr;
}

}  // namespace common
