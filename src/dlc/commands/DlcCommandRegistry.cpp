/*
 * Builds the registry of the command types that this story can use. Four helpers each add a group
 * of types to one `CommandRegistry`, and `DlcCommandRegistry` hands out the finished result as a
 * constant. Each entry ties a C++ type to its name, a second text and, for nearly all, a
 * description.
 */
#include "dlc/commands/DlcCommandRegistry.h"

#include "dlc/commands/Choices.h"
#include "dlc/commands/ConditionWait.h"
#include "dlc/commands/Conditionals.h"
#include "dlc/commands/GameCommands.h"
#include "dlc/commands/InputCommands.h"
#include "dlc/commands/Jumps.h"
#include "dlc/commands/OziraMessage.h"
#include "dlc/commands/VariableCommands.h"
#include "dlc/commands/WindowCommands.h"

namespace dlc {
namespace {

using flowchart::CommandRegistry;

// The numbers that begin some of the second texts run from 01 to 12 across all four helpers: 01 to
// 03 here, but 04, 10 and 11 among the waits. Look through every group before giving out a new
// one.
void AddChatCommands(CommandRegistry& types) {
    types.Add<OziraMessage>("OziraMessage", "01发消息", "角色发送一条消息。");
    types.Add<PlayerChoice>("PlayerChoice", "02选项", "为玩家提供对话选择。");
    types.Add<DefaultChoice>("DefaultChoice", "03自动选项",
                             "等待若干时间后的默认选项。必须和普通的PlayerChoice配合使用。");
    // The first text equals the class name throughout, while the second may differ from it, as
    // here.
    types.Add<PlayerInput>("PlayerInput", "DlcPlayerInput",
                           "获取玩家输入，将其置为一个变量。目前仅实现string类型变量。");
    types.Add<PlayerInputWithOutDeleteField>(
        "PlayerInputWithOutDeleteField", "DlcPlayerInputWithOutDeleteField",
        "获取玩家输入，将其置为一个变量。目前仅实现string类型变量。但不退出输入模式");
    types.Add<TextFileCommand>("TextFileCommand", "TextFileCommand", "文本文件显示");
}

void AddWaits(CommandRegistry& types) {
    types.Add<WaitTime>("WaitTime", "04等待时间", "进行等待。");
    types.Add<DynamicWaitTime>("DynamicWaitTime", "DlcDynamicWaitTime", "进行动态时间的等待。");
    // This type needs the next one: its `CheckValid` fails without an end marker below it at the
    // same indent.
    types.Add<WaitTimeForCondition>("WaitTimeForCondition", "10等待某个条件达成", "在一定时间内等待某条件是否触发");
    types.Add<EndWaitTimeForCondition>(
        "EndWaitTimeForCondition", "11停止等待某个条件达成",
        "标记性Command，标记WaitTimeForCondition的缩进、逻辑块结束。需要配合WaitTimeForCondition使用。");
}

void AddConditionsAndJumps(CommandRegistry& types) {
    types.Add<If>("If", "06条件If",
                  "条件判断逻辑，需要与EndIf配合使用。如果相应表达式为true，则进入其下缩进的逻辑，否则跳出If逻辑块或进"
                  "入Else部分。");
    types.Add<Else>("Else", "07条件Else",
                    "标记性Command，需要配合If、EndIf使用。If条件判断为false则进入该Command其下缩进逻辑部分。");
    // `UpdateIfStruct` logs an error for an `If` without this marker, whereas an `Else` may be
    // absent.
    types.Add<EndIf>("EndIf", "08条件EndIf", "标记性Command，标记If的缩进、逻辑块结束。需要配合If使用。");
    types.Add<CallBlock>("CallBlock", "09跳转到Block", "呼出执行对应Block。");
    types.Add<CallCommand>("CallCommand", "DlcCallCommand", "呼出执行对应某Flowchart的某Block的某Command。");
    types.Add<CallFlowchart>("CallFlowchart", "DlcCallFlowchart", "跳转到新的Flowchart。");
}

void AddEffects(CommandRegistry& types) {
    types.Add<SetVariable>("SetVariable", "05设置变量", "设定相应变量值。");
    types.Add<SetVariableDelay>("SetVariableDelay", "SetVariableDelay", "延后设定相应变量值。");
    // Added without a description, unlike the others.
    types.Add<StartAnCharacterChart>("StartAnCharacterChart", "12开始新角色的对话");
    types.Add<InterruptCharacterChart>("InterruptCharacterChart", "InterruptCharacterChart", "停止某个window的对话。");
    types.Add<InterruptChartAndCallCommand>("InterruptChartAndCallCommand", "InterruptChartAndCallCommand",
                                            "停止某个window的对话,并让其跳转到其他位置。");
    types.Add<ChangeBGMusic>("ChangeBGMusic", "DlcChangeBGMusic", "切换背景音乐。");
    types.Add<ConfigPlayerSkip>("ConfigPlayerSkip", "DlcConfigPlayerSkip", "配置玩家是否能跳过。");
    types.Add<RestartGame>("RestartGame", "DlcRestartGame", "重启游戏。包括删除存档、重新加载场景。");
}

CommandRegistry MakeRegistry() {
    // Keep types of another story out. `Sibling` and `AsFamily` cast without a check and rely on
    // every command of a block being of this family.
    CommandRegistry types{"DlcOzira"};
    AddChatCommands(types);
    AddWaits(types);
    AddConditionsAndJumps(types);
    AddEffects(types);
    return types;
}

}  // namespace

const CommandRegistry& DlcCommandRegistry() {
    // Built on the first call, and the language makes that initialisation run once even with
    // several threads. Later calls return the same object, so references to it stay valid.
    static const CommandRegistry registry = MakeRegistry();
    return registry;
}

}  // namespace dlc
