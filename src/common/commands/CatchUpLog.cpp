/*
 * Formats the log lines of a catch-up, one function per kind of event. The functions only write to
 * the log: stopping, jumping or resetting is left to the caller, even where the text speaks of it
 * as done.
 */
#include "common/commands/CatchUpLog.h"

#include "engine/Log.h"

namespace common::CatchUpLog {

using engine::Log;

std::string Describe(TimeSpan passed, TimeSpan left, const StoryCommand* command) {
    // A null command leaves the last field empty, so a record without one can still be described.
    return fmt::format("#passTimeSpan:{0}  leftTimeSpan:{1}  newCommand:{2}", passed, left,
                       command ? command->ToString() : "");
}

void Begin(const StoryCommand& command) {
    Log("------------------开始加载流程  # Flowchart:{0}, Block:{1}, Index:{2}", command.GetFlowchart().Name(),
        command.ParentBlock().Name(), command.CommandIndex());
}

void WalkFrom(const StoryCommand& command, TimeSpan left) {
    Log("从{0}开始读取：初始LeftTimeSpan为{1}", command, left);
}

void Halt(const StoryCommand& command, TimeSpan left) {
    Log("Load到Halt命令：{0} #当前TimeSpan:{1}，停止Load流程", command, left);
}

void Instant(const StoryCommand& command, TimeSpan left) {
    Log("Load到Instant命令：{0}  #当前TimeSpan:{1}", command, left);
}

void TimeCovered(const StoryCommand& command, TimeSpan left) {
    Log("Load到TakeTime命令：{0}  #当前TimeSpan:{1}，时间足够", command, left);
}

void TimeNotCovered(const StoryCommand& command, TimeSpan left, TimeSpan needed) {
    Log("Load到TakeTime命令：{0}  #当前TimeSpan:{1}，时间不够:{2}", command, left, needed);
}

void NoNextCommand(const StoryCommand& command, ECommandType type) {
    // The code in the text tells the two cases apart: "001" after a `TakeTime` command, "002"
    // after one of any other type.
    engine::LogWarning("nextCommand为空，已停止Load！{} info:{}", type == ECommandType::TakeTime ? "001" : "002",
                       command);
}

void End(const StoryCommand& command) {
    Log("------------------结束加载流程：LoadOver {0}", command);
}

void EndAgain(const StoryCommand& command) {
    Log("------------------LoadOver ：{0}", command);
}

void EndedEarly(const StoryCommand& command, std::string_view loadData, std::string_view windowKey) {
    // The window key opens the line, before the dashes, and is empty unless the caller gives one.
    // The format arguments are therefore not in the order of the parameters.
    Log("{0}------------------Load提前结束：已被{1}截止。LoadData：{2}", windowKey, command, loadData);
}

void Failed(const std::exception& exception) {
    engine::LogException(exception);
    Log("Load流程报错有误！已直接重置到最新Block首个command。");
}

}  // namespace common::CatchUpLog
