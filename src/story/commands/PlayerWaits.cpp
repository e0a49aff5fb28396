/*
 * Holds the story until a device switch is used or a text is entered, then calls `Resume`. The
 * listeners are set up by `Listen`, which serves both the live run and the catch-up, so they must
 * not rely on anything that only one of them prepares.
 */
#include "story/commands/PlayerWaits.h"

#include "engine/Clock.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/MessageMgr.h"
#include "story/managers/PlayerInteractMgr.h"

namespace story {

std::string WaitCondition::GetSummary() const {
    return condition == EConditionType::EOGInteract ? "# 等待玩家交互EOG" : "# 等待玩家交互EH";  // waits for the switch
}

void WaitCondition::Listen() {
    auto& devices = *PlayerInteractMgr::instance;
    auto& onPress = condition == EConditionType::EOGInteract ? devices.OnEOGInteract : devices.OnEHInteract;
    // The new state of the switch is ignored. The subscription is cancelled before the story
    // resumes, so a later press cannot resume it again.
    onPress.Subscribe(*this, [this](bool) {
        Cancel();
        Resume();
    });
}

void PlayerInput::Listen() {
    // The token is taken when the input is requested, so a text that arrives after this wait has
    // ended is dropped.
    MessageMgr::instance->RequireInput([this, request = Token()](const std::string& typed) {
        if (!request.Ended()) Accept(typed);
    });
}

void PlayerInput::Accept(const std::string& typed) {
    const std::string text = input.Accept(typed);
    // The variable is set before `Resume`, so that the commands that follow see the new value.
    if (const auto* variable = input.stringVariable.variable) FlowchartMgr::instance->SetVariable(*variable);
    if (input.sendMessage) {
        MessageMgr::instance->OrderSendMessage(
            {.messageSource = EMessageSource::Player, .text = text, .sendTime = engine::Now()});
    }
    Resume();
}

}  // namespace story
