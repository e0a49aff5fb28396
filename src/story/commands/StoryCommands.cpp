/*
 * Builds the table that ties command names to the classes of the main story. It is filled once, on
 * first use, and is read-only from then on. A command class that is missing both here and in
 * `AddEffectCommands` is not known to the registry.
 */
#include "story/commands/StoryCommands.h"

#include "story/commands/Choices.h"
#include "story/commands/EffectCommands.h"
#include "story/commands/EndingCommands.h"
#include "story/commands/Jumps.h"
#include "story/commands/LogicCommands.h"
#include "story/commands/OziraMessage.h"
#include "story/commands/PlayerWaits.h"
#include "story/commands/TimedWaits.h"
#include "story/commands/WaitPreciseTime.h"

namespace story {
namespace {

flowchart::CommandRegistry MakeRegistry() {
    flowchart::CommandRegistry registry{"Ozira"};
    // The name is a string of its own, so renaming a class does not change it. Change the string
    // only together with the flowcharts that use it.
    registry.Add<OziraMessage>("OziraMessage");

    registry.Add<PlayerChoice>("PlayerChoice");
    registry.Add<DefaultChoice>("DefaultChoice");
    registry.Add<InvisibleChoice>("InvisibleChoice");
    registry.Add<PlayerInput>("PlayerInput");

    registry.Add<WaitTime>("WaitTime");
    registry.Add<DynamicWaitTime>("DynamicWaitTime");
    registry.Add<WaitPreciseTime>("WaitPreciseTime");
    registry.Add<WaitCondition>("WaitCondition");

    registry.Add<If>("If");
    registry.Add<Else>("Else");
    registry.Add<EndIf>("EndIf");
    registry.Add<SetVariable>("SetVariable");

    registry.Add<CallBlock>("CallBlock");
    registry.Add<CallFlowchart>("CallFlowchart");
    registry.Add<CallDailyPart>("CallDailyPart");
    registry.Add<ExitDailyInsert>("ExitDailyInsert");

    registry.Add<RestartGame>("RestartGame");
    registry.Add<EndMark>("EndMark");
    registry.Add<ConfigSpecialEnd>("ConfigSpecialEnd");
    registry.Add<GetAchievement>("GetAchievement");

    // The effect commands are added to the same registry by their own function, so a new one
    // belongs there and not in this list.
    AddEffectCommands(registry);
    registry.AddEventHandler("OnGameStart");  // nothing raises it
    return registry;
}

}  // namespace

const flowchart::CommandRegistry& StoryCommands() {
    // A local static is built on the first call, and the language makes that happen once even if
    // threads meet here. The reference stays valid until the program shuts down, so callers may
    // keep it.
    static const flowchart::CommandRegistry registry = MakeRegistry();
    return registry;
}

}  // namespace story
