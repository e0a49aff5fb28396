/*
 * Implements three kinds of option: a reply handed to MessageMgr, a default with a deadline in
 * TimeMgr, and a hidden option that listens to a device switch. Joining a group normally ends in
 * Continue, so that the members behind join too. The default takes its own branch at once when
 * TimeMgr's credit covers its wait, and otherwise registers a deadline. A press on the hidden
 * option's device drops that registration and goes to the option's target.
 */
#include "story/commands/Choices.h"

#include "common/PlatformTool.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "story/commands/Toasts.h"
#include "story/managers/Forecast.h"
#include "story/managers/PlayerInteractMgr.h"
#include "story/screen/MainUI.h"

namespace story {

std::string PlayerChoice::GetSummary() const {
    if (!targetBlock) return "<color=red>未绑定目标Block！</color>";  // no target
    return text + "  --->  " + targetBlock->Name();
}

OziraCommand* PlayerChoice::AddTo(Forecast& forecast, bool isCurrent) {
    // The forecast cannot know the player's answer, so it follows the group's timed default, and
    // ends here if there is none.
    DefaultChoice* timed = TimedDefault();
    return timed ? timed->AddTo(forecast, isCurrent) : nullptr;
}

void PlayerChoice::Offer() {
    MessageMgr::instance->OfferChoice({
        .optionText = GetFlowchart().SubstituteVariables(text),
        .targetBlock = targetBlock,
        .msgText = GetFlowchart().SubstituteVariables(customMsgText),
        .msgImg = customImgMsg,
        .additionalEvents = additionalEvents,
        .stringId = GetStringId(),
    });
}

void PlayerChoice::Join(bool isHead) {
    const auto offerAndContinue = [this] {
        Offer();
        Continue();
    };
    // Only the head is delayed, and only while the default has time left. If the credit covers the
    // wait already, the default behind must be reached without delay so that it can take its
    // branch.
    if (isHead && IsNeedWaitForFirstChoice()) return After(common::FirstChoiceDelay, offerAndContinue);
    offerAndContinue();
}

DateTime PlayerChoice::PlannedDeadline(DateTime start) {
    // The head's delay comes before the default starts to wait, so the deadline moves back by the
    // same time.
    return ChoiceBase::PlannedDeadline(start + common::FirstChoiceDelay);
}

std::string DefaultChoice::GetSummary() const {
    return targetBlock ? "# " + DescribeTimeout() : "配置有误！未配置targetBlock！";  // no target
}

void DefaultChoice::Join(bool /*isHead*/) {
    auto& timeMgr = *TimeMgr::instance;
    OziraCommand* next = GetNextCommand();
    if (!next) return engine::LogError("DefaultChoice无法GetNextCommand！请检查配置！info：{}", *this);  // no target

    // This is worked out before SpendCredit lowers the credit. With a wait of 10 minutes and a
    // credit of 4, 6 remain to be registered. With a credit of 12 the result is -2, so the default
    // is taken now and 2 minutes of credit go on into its block.
    const TimeSpan remaining = WaitTime() - timeMgr.LeftTimeSpanInPause();
    SpendCredit(WaitTime());
    if (remaining <= TimeSpan::Zero()) {
        // The options are cleared and the block is stopped before the jump, so that neither goes
        // on beside the default's branch.
        timeMgr.ClearAllOptionsAndEvent();
        Apply(additionalDCActions);
        StopParentBlock();
        return next->GoHere();
    }

    if (!Register(engine::Now() + remaining)) TimeMgr::WarnOfRefusedRegistration();
    if (sendToast) Toasts::ScheduleAfterLong(remaining);
    Continue();
}

void DefaultChoice::Rearm(DateTime deadline) {
    if (Register(deadline)) {
        engine::Log("DefaultChoice注册等待时间：{0}", deadline - engine::Now());  // the time that it still waits
    } else {
        engine::LogWarning("Register失败！");  // another command is registered
    }
}

void DefaultChoice::ExpireInCatchUp(LoadData& loadData) {
    Apply(additionalDCActions);
    // The next command is used without a null check: callers must have this default from
    // TimedDefault, which makes sure that its target has a first command.
    loadData.WalkOnFrom(*GetNextCommand());
}

void DefaultChoice::LoadToDo(LoadData& loadData) {
    // The actions are replayed only if the time left covers the whole wait: for a wait of 10
    // minutes, 10 are enough and 9 are not.
    if (loadData.leftTimeSpan >= WaitTime()) Apply(additionalDCActions);
}

bool DefaultChoice::Register(DateTime deadline) {
    // What is registered is the command behind the default, so the deadline starts the branch
    // itself, along with the actions.
    return TimeMgr::instance->RegisterCommandToContinue(deadline, GetNextCommand(),
                                                        common::ECommandContinueMode::Execute, additionalDCActions);
}

std::string InvisibleChoice::GetSummary() const {
    if (rule == EChooseRule::Null || !targetBlock) return "未设定跳转规则或未绑定目标Block！";  // no rule or target
    return engine::NameOf(rule) + "  --->  " + targetBlock->Name();
}

bool InvisibleChoice::CheckValid() {
    if (!targetBlock) return false;
    if (rule == EChooseRule::Null) {
        engine::LogError("未配置InvisibleChoice的Rule（跳转规则）!");  // no rule
        return false;
    }
    return common::IsGroupClosed(common::CollectChoiceGroup(*this, common::EChoiceGroupType::CheckIf));
}

void InvisibleChoice::PrepareLoad(LoadData& loadData, DateTime savedDeadline) {
    if (FindInGroup<DefaultChoice>() && !TimedDefault()) {
        // The group's default leads nowhere, so the group is taken up without it.
        engine::LogError("InvisibleChoice的PrepareLoad过程GetNextCommand失败！已跳出。Info：{}", *this);
    }
    ChoiceBase::PrepareLoad(loadData, savedDeadline);
}

Task<> InvisibleChoice::DelayToRegister() {
    co_await engine::Frames(2);
}

void InvisibleChoice::Offer() {
    RegisterInvisibleChoice();
    if (!common::PlatformTool::IsDesktop()) MainUI::instance->CallEnterInvisibleChoice();
}

void InvisibleChoice::Join(bool /*isHead*/) {
    Offer();
    Continue();
}

void InvisibleChoice::RegisterInvisibleChoice() {
    auto& devices = *PlayerInteractMgr::instance;
    const auto take = [this](bool) { Take(); };

    // Earlier subscriptions are dropped first, so that a group offered again does not answer one
    // press twice.
    hooks.Cancel();
    switch (rule) {
        case EChooseRule::Null: engine::LogError("{0} 未配置InvisibleChoice的Rule（跳转规则）!", *this); break;
        case EChooseRule::OnClickEOG: devices.OnEOGInteract.Subscribe(hooks, take); break;
        case EChooseRule::OnClickEH: devices.OnEHInteract.Subscribe(hooks, take); break;
        case EChooseRule::OnClickRadio: devices.OnRadioInteract.Subscribe(hooks, take); break;
    }
    // Whatever clears the options, such as a default that runs out, ends the listening as well.
    TimeMgr::instance->OnClearAllOption.Subscribe(hooks, [this] { hooks.Cancel(); });
}

void InvisibleChoice::Take() {
    OziraCommand* next = FirstCommandOf(targetBlock);
    if (!next) return common::LogEmptyTargetOf(*this);

    auto& timeMgr = *TimeMgr::instance;
    // The default's registration goes before the jump, or its deadline could still break into the
    // branch that the player took. The credit is zeroed because the player acts now, so the branch
    // has no time to make up.
    timeMgr.ResetContinueRegister();
    timeMgr.SetLeftTimeSpanInPause(TimeSpan::Zero());
    GetFlowchart().StopAllBlocks();
    next->GoHere();
}

}  // namespace story
