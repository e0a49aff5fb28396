/*
 * Moves the story to another block or flowchart, live through Jump and in the catch-up through
 * GetNextCommand. JumpCommand stops the old block before it jumps, so that the two do not run side
 * by side. The daily jumps leave the live change to DailyPartMgr, and in the catch-up only mark
 * the daily part as started or the insert as ended.
 */
#include "story/commands/Jumps.h"

#include "common/ResourcesPathConfig.h"
#include "engine/Log.h"
#include "story/managers/DailyPartMgr.h"
#include "story/managers/FlowchartMgr.h"

namespace story {

using common::FlowchartPosInfo;
using common::ResourcesPathConfig::FlowchartPathPrefix;

std::string CallBlock::GetSummary() const {
    return targetBlock ? "# 跳转到: " + targetBlock->Name() : "未配置跳转Block！";  // "jumps to", or "no target"
}

void CallBlock::Jump() {
    // Without a next command nothing starts, and this jump stays the story position.
    if (OziraCommand* next = GetNextCommand()) next->GoHere();
}

OziraCommand* CallFlowchart::GetNextCommand() {
    return FlowchartMgr::instance->LoadCommand(FlowchartPosInfo::StartOf(flowchartName));
}

bool CallFlowchart::CheckValid() {
    return common::CheckFlowchartJump(*this, FlowchartPathPrefix, flowchartName);
}

void CallFlowchart::Jump() {
    engine::Log("跳转到：{}", flowchartName);  // "jumping to"
    // The name is passed twice because the block to start in is named like its flowchart.
    FlowchartMgr::instance->InterruptToLoadNewFlowchart(flowchartName, flowchartName);
}

OziraCommand* CallDailyPart::GetNextCommand() {
    return FlowchartMgr::instance->LoadCommand(FlowchartPosInfo::StartOf(DailyPartMgr::DefaultFirstDailyFlowchartName));
}

bool CallDailyPart::CheckValid() {
    return common::CheckFlowchartJump(*this, FlowchartPathPrefix, DailyPartMgr::DefaultFirstDailyFlowchartName);
}

void CallDailyPart::LoadToDo(LoadData& /*loadData*/) {
    DailyPartMgr::instance->MarkDailyPartStarted();
}

void CallDailyPart::Jump() {
    DailyPartMgr::instance->StartDailyPart();
}

OziraCommand* ExitDailyInsert::GetNextCommand() {
    // LoadToDo sets this flag, so it has to run first in the catch-up. When there was no insert to
    // end, there is no wait to go back to.
    if (isOutsideInsert) return nullptr;
    return FlowchartMgr::instance->LoadCommand(DailyPartMgr::instance->SavedDailyFlowchartPos());
}

void ExitDailyInsert::LoadToDo(LoadData& /*loadData*/) {
    isOutsideInsert = !DailyPartMgr::instance->MarkDailyInsertEnded();
}

OziraCommand* ExitDailyInsert::AddTo(Forecast& /*forecast*/, bool /*isCurrent*/) {
    // A forecast must not end the insert, so it asks for the state instead of using LoadToDo.
    return DailyPartMgr::instance->IsInDailyInsert() ? GetNextCommand() : nullptr;
}

void ExitDailyInsert::Jump() {
    DailyPartMgr::instance->ExitDailyInsert();
}

}  // namespace story
