/*
 * Moves the story from flowchart to flowchart and keeps its position and variables. A flowchart is
 * loaded, overlaid with the stored variables and searched for the destination's command; it then
 * waits some frames in nextFlowchart or replaces the running one at once. Stopping discards both,
 * along with pending waits and input, but leaves the position in place, so it can still be saved.
 * Load restores only plain fields, and InitFlowchart must follow it to bring back the flowchart
 * itself. Oxygen is watched in each frame and also weighed after an absence, and either way its
 * end leads to the run-out ending once.
 */
#include "story/managers/FlowchartMgr.h"

#include <algorithm>

#include "common/Funcs.h"
#include "common/PlatformTool.h"
#include "common/ResourcesPathConfig.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "story/commands/OziraCommand.h"
#include "story/commands/StoryCommands.h"
#include "story/managers/DataMgr.h"
#include "story/managers/GameMgr.h"
#include "story/managers/MessageMgr.h"
#include "story/managers/PlayerData.h"
#include "story/managers/PlayerInteractMgr.h"
#include "story/managers/PlayerResMgr.h"
#include "story/managers/TimeMgr.h"
#include "story/screen/MainUI.h"

namespace story {
namespace {

using common::FlowchartPosInfo;
using common::ResourcesPathConfig::FlowchartPathPrefix;
using flowchart::Flowchart;

constexpr float O2RunOutPercent = 0.005f;
constexpr int EndingCount = 5;
/// Where a saved story goes on when its flowchart no longer exists.
constexpr auto FallbackFlowchartName = "1-1";

/// The first enabled command from that place on. None is a logged error; without a flowchart it was logged already.
OziraCommand* CommandAt(const Flowchart* flowchart, const FlowchartPosInfo& place) {
    if (!flowchart) return nullptr;
    OziraCommand* command = OziraCommand::FirstCommandOf(flowchart->FindBlock(place.blockName), place.commandIndex);
    if (!command) common::LogEmptyTarget(place.flowchartName, place.blockName, place.commandIndex);
    return command;
}

void HideWaitingAnimations() {
    MainUI::instance->ToggleTimerAni(false);
    MainUI::instance->TogglePointsAni(false);
}

}  // namespace

FlowchartMgr::FlowchartMgr() : o2RunOutFlowchartName(DefaultO2RunOutFlowchartName) {}

// The destination is loaded and checked before anything else changes, so a bad one leaves both the
// running and the waiting flowchart alone.
Task<Flowchart*> FlowchartMgr::ExecuteFlowChart(FlowchartPosInfo destination, int delayFrame) {
    auto flowchart = TryInstantiate(destination.flowchartName);
    const engine::Handle<OziraCommand> first = CommandAt(flowchart.get(), destination);
    if (!first) co_return nullptr;

    // A destination that was still waiting is thrown away here. Its coroutine wakes later, finds
    // its own handle empty and gives up, so the latest call wins.
    engine::Destroy(std::exchange(nextFlowchart, std::move(flowchart)));
    // Recorded before the wait, so that a save made in these frames already names the new place.
    first->RecordAsDestination(TimeMgr::instance->StoryTime());
    co_await engine::Frames(delayFrame);
    if (!first) co_return nullptr;  // the story was sent elsewhere meanwhile

    // The argument takes ownership before MakeRunning stops the old flowchart. That stop also
    // destroys nextFlowchart, which is empty by then, so the one about to start survives.
    Flowchart* started = MakeRunning(std::move(nextFlowchart));
    first->GoHere();
    co_return started;
}

void FlowchartMgr::SwitchTo(FlowchartPosInfo destination, int delayFrame) {
    // The stop must precede the spawn: it destroys nextFlowchart too, and would otherwise discard
    // the destination just prepared.
    StopNowExecutingFlowchart(true);
    Spawn(ExecuteAndForget(std::move(destination), delayFrame));
}

// Takes the destination by value, so that it lives in the coroutine for the whole wait, whatever
// becomes of the caller's object.
Task<> FlowchartMgr::ExecuteAndForget(FlowchartPosInfo destination, int delayFrame) {
    co_await ExecuteFlowChart(destination, delayFrame);
}

void FlowchartMgr::InterruptToLoadNewFlowchart(const std::string& flowchartName, const std::string& blockName) {
    SwitchTo({flowchartName, blockName, 0}, SwitchFrames);
}

// Loads a temporary copy that is gone when the expression ends; the command's pointer is only
// compared with null. The running flowchart is not touched, which makes this the question to ask
// before LoadCommand.
bool FlowchartMgr::CanRun(const FlowchartPosInfo& place) const {
    return CommandAt(TryInstantiate(place.flowchartName).get(), place) != nullptr;
}

// Outside a pause the running flowchart has already been replaced by the time the command is
// looked for, so a null result does not mean that nothing changed.
OziraCommand* FlowchartMgr::LoadCommand(const FlowchartPosInfo& place) {
    return CommandAt(LoadFlowchart(place.flowchartName), place);
}

Flowchart* FlowchartMgr::LoadFlowchart(std::string_view flowchartName) {
    // Within one forecast, a jump back to a flowchart already visited gets the same copy instead
    // of reading it again.
    const auto copied = std::ranges::find(forecastCopies, flowchartName, &Flowchart::Name);
    if (copied != forecastCopies.end()) return copied->get();

    auto flowchart = TryInstantiate(flowchartName);
    if (!flowchart) return nullptr;
    if (GameMgr::instance->IsAppPause()) return forecastCopies.emplace_back(std::move(flowchart)).get();
    return MakeRunning(std::move(flowchart));
}

// Pointers that LoadFlowchart gave out during the pause, and commands reached through them, are
// invalid after this.
void FlowchartMgr::DropForecastCopies() {
    forecastCopies.clear();
}

std::unique_ptr<Flowchart> FlowchartMgr::Instantiate(std::string_view flowchartName) const {
    auto flowchart = Flowchart::Load(FlowchartPathPrefix + std::string{flowchartName}, StoryCommands());
    if (!flowchart)
        throw std::runtime_error(fmt::format("{}不存在，请检查配置！", flowchartName));  // it does not exist
    // Values set in earlier flowcharts replace the ones loaded from the file before any command
    // can read them.
    variableDicTable.OverlayOn(*flowchart);
    return flowchart;
}

// Turns the exception into a logged error and a null result, for callers that can carry on without
// the flowchart.
std::unique_ptr<Flowchart> FlowchartMgr::TryInstantiate(std::string_view flowchartName) const {
    std::unique_ptr<Flowchart> flowchart;
    engine::LogFailureOf([&] { flowchart = Instantiate(flowchartName); });
    return flowchart;
}

Flowchart* FlowchartMgr::MakeRunning(std::unique_ptr<Flowchart> flowchart) {
    if (flowchartIsExecuting) StopNowExecutingFlowchart(true);
    flowchartIsExecuting = std::move(flowchart);
    return flowchartIsExecuting.get();
}

// Blocks are stopped before their flowchart is destroyed. The flag chooses what happens to the
// time manager's registrations: true resets the continue register, false clears all options and
// the event.
void FlowchartMgr::StopNowExecutingFlowchart(bool isResetContinueRegister) {
    if (flowchartIsExecuting) flowchartIsExecuting->StopAllBlocks();
    engine::Destroy(std::move(flowchartIsExecuting));
    engine::Destroy(std::move(nextFlowchart));

    auto& timeMgr = *TimeMgr::instance;
    HideWaitingAnimations();
    MessageMgr::instance->CancelInput();
    isResetContinueRegister ? timeMgr.ResetContinueRegister() : timeMgr.ClearAllOptionsAndEvent();
}

// The flowchart object stays alive, and so do handles to its commands; a flowchart waiting in
// nextFlowchart is left alone as well.
void FlowchartMgr::StopNowExecutingFlowchartWithNotDestroy() {
    if (flowchartIsExecuting) flowchartIsExecuting->StopAllBlocks();
    HideWaitingAnimations();
    MessageMgr::instance->CancelInput();
    TimeMgr::instance->ResetContinueRegister();
}

bool FlowchartMgr::InitFlowchart(PlayerData& playerData) {
    // Tells a flowchart that is gone from one that cannot be read. The first sends the story back
    // to the start; the second makes Instantiate throw, and the saved position is not overwritten.
    const bool isMissing = !Flowchart::Exists(FlowchartPathPrefix + position.flowchartName);
    if (isMissing) {
        engine::LogWarning("###### 读档Warning！Flowchart不存在，已重置为1-1！");  // it is gone: back to the start
        position = FlowchartPosInfo::StartOf(FallbackFlowchartName);
    }
    const bool wasMoved = common::RepairPosition(*MakeRunning(Instantiate(position.flowchartName)), position);
    // The caller passes the same PlayerData on to the catch-up, so it has to hold the repaired
    // position.
    WritePosition(playerData);
    return isMissing || wasMoved;
}

flowchart::Block* FlowchartMgr::BlockIsExecuting() const {
    return commandIsExecuting ? &commandIsExecuting->ParentBlock() : nullptr;
}

void FlowchartMgr::RecordPosition(OziraCommand& command, EProgress newProgress) {
    // Names and an index can be saved and outlast the flowchart; the handle below is good only
    // while the command exists.
    position = FlowchartPosInfo::Of(command);
    progress = newProgress;
    commandIsExecuting = command;
}

void FlowchartMgr::SetVariable(const flowchart::Variable& variable) {
    variableDicTable.Store(variable);
}

void FlowchartMgr::SetVariable(const std::string& key, const flowchart::Value& value) {
    variableDicTable.Store(key, value);
}

void FlowchartMgr::OverlayVariable(flowchart::Variable& variable) const {
    variableDicTable.Overlay(variable);
}

void FlowchartMgr::UpdateDynamicVariables(Flowchart& flowchart) {
    namespace PlatformTool = common::PlatformTool;
    const auto& devices = *PlayerInteractMgr::instance;
    const auto& resources = *PlayerResMgr::instance;
    // These values go into the flowchart passed in and not into variableDicTable, so they have to
    // be provided again for a new copy or after a change.
    const auto provide = [&](std::string_view key, flowchart::Value value) {
        common::ProvideVariable(flowchart, key, std::move(value));
    };

    provide("IS_MOBILE_ADAPT", PlatformTool::IsAndroid());
    provide("IS_PC", PlatformTool::IsDesktop());
    provide("IS_ANDROID", PlatformTool::IsAndroid());
    provide("IS_IOS", PlatformTool::NowPlatform() == common::EPlatform::Mobile_IOS);
    provide("HRM_IS_ON", devices.HRMIsOpen());
    provide("RADIO_IS_ON", devices.RadioIsOpen());
    provide("NOW_O2_VALUE", resources.O2Value());
    provide("NOW_H2O_VALUE", resources.H2OValue());
    // Provides END_1_IS_GET to END_5_IS_GET, each from the achievement of the same number.
    for (int ending = 1; ending <= EndingCount; ++ending) {
        const std::string id = fmt::format("END_{}", ending);
        provide(id + "_IS_GET", DataMgr::instance->GetAchievementState(id));
    }
}

void FlowchartMgr::OnUpdate() {
    // Every frame: the clock, which costs a time-zone lookup, is read only once the oxygen has run out.
    if (GameMgr::IsLoadOver() && OxygenHasRunOut()) CheckO2RunOut(engine::Now());
}

bool FlowchartMgr::OxygenHasRunOut() const {
    return !gameHasOver && PlayerResMgr::instance->O2Percent() < O2RunOutPercent;
}

void FlowchartMgr::CheckO2RunOut(DateTime lastedUntil) {
    // Asked again here because the resume from a pause calls this directly, without the test in
    // OnUpdate.
    if (!OxygenHasRunOut()) return;
    engine::Log("氧气耗尽，触发氧气耗尽结局。");  // the oxygen has run out
    // Set before the switch: OnUpdate would otherwise find the oxygen still empty in the next
    // frame and start the ending again.
    gameHasOver = true;
    TimeMgr::instance->AdvanceStoryTimeTo(lastedUntil);
    // The ending's first block bears the same name as its flowchart.
    InterruptToLoadNewFlowchart(o2RunOutFlowchartName, o2RunOutFlowchartName);
}

bool FlowchartMgr::LoadCheckSpecialEnd(LoadData& loadData, const PlayerData& playerData) {
    return !playerData.hasGameOver && RunOutInCatchUp(loadData, playerData.o2Percent);
}

bool FlowchartMgr::LoadCheckSpecialEnd(LoadData& loadData) {
    return !gameHasOver && RunOutInCatchUp(loadData, PlayerResMgr::instance->O2Percent());
}

// Compares the absence with the time that the oxygen could last. After eight hours away with
// oxygen for five, the ending is entered and five hours are spent on reaching it; with oxygen for
// eight or more, the result is false and nothing changes.
bool FlowchartMgr::RunOutInCatchUp(LoadData& loadData, float o2Percent) {
    const TimeSpan lasted = PlayerResMgr::instance->GetO2PercentConsumedTime(o2Percent);
    if (loadData.leftTimeSpan <= lasted) return false;

    engine::Log("读取时获知氧气耗尽，触发氧气耗尽死亡结局。");  // the oxygen ran out meanwhile
    const auto ending = FlowchartPosInfo::StartOf(o2RunOutFlowchartName);
    // Checked before the flag is set and the flowchart replaced, so an ending that cannot run
    // leaves the catch-up on its ordinary course.
    if (!CanRun(ending)) return false;
    gameHasOver = true;
    loadData.WalkOnFrom(*LoadCommand(ending));
    loadData.Spend(lasted);
    return true;
}

void FlowchartMgr::Initialize() {
    const auto& gameMgr = *GameMgr::instance;
    position = {common::Funcs::ResetFlowchartName(gameMgr.FirstFlowchartName()), gameMgr.FirstBlockName(), 0};
    variableDicTable = {};
}

void FlowchartMgr::WritePosition(PlayerData& playerData) const {
    playerData.flowchartPrefabName = position.flowchartName;
    playerData.blockName = position.blockName;
    playerData.commandIndex = position.commandIndex;
}

void FlowchartMgr::Save(PlayerData& playerData) {
    WritePosition(playerData);
    playerData.variableArrayTable = variableDicTable.ToArrayTable();
    playerData.hasGameOver = gameHasOver;
    playerData.o2RunOutFlowchartName = o2RunOutFlowchartName;
}

Task<> FlowchartMgr::Load(PlayerData& playerData) {
    co_await engine::NextFrame();
    position.flowchartName = common::Funcs::ResetFlowchartName(playerData.flowchartPrefabName);
    position.blockName = playerData.blockName;
    position.commandIndex = playerData.commandIndex;
    // The variables must be back before InitFlowchart runs, since Instantiate overlays them on the
    // flowchart it loads.
    variableDicTable = playerData.variableArrayTable.ToDicTable();
    gameHasOver = playerData.hasGameOver;
    o2RunOutFlowchartName = playerData.o2RunOutFlowchartName;
}

}  // namespace story
