// The player's side of a chat: options and typed input.

#include "common/Extension.h"
#include "common/TypedText.h"
#include "dlc/managers/DlcFlowchartMgr.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/managers/DlcTimeMgr.h"
#include "dlc/screen/MainDlcUI.h"

namespace dlc {

// Turns a reply into a button, and a click on it into a sent message, a timed jump to the reply's
// target block and a save. It also runs the typed input, with at most one field for a window kept
// in `inputs`. A field must go through RegisterCallBackInFocus, because OnUpdate reads Enter's
// text from `listeningTextField`, which the focus events set. That text then goes either to the
// search or to the handler of the window in view.
void DlcMessageMgr::OfferChoice(const std::string& windowKey, Reply reply) {
    auto& screen = *MainDlcUI::instance;
    reply.optionText = DlcTimeMgr::SubDateTimeVariable(reply.optionText);

    const auto button = playerChoiceVTA.Instantiate().Find<ui::Button>();
    button.SetFontSize(screen.PlayerChoiceFontSize);
    common::Extension::SetAllBorderRadius(button, screen.BorderRadius);
    button.SetText(reply.optionText);

    ViewOf(screen.PlayerChoiceWindows, windowKey).Add(button);
    // The callback holds copies of the key and the reply, with its dates already filled in,
    // because both parameters may be gone by the time of the click.
    screen.CallPlayerChoiceAdded(button, [this, windowKey, reply] { ConfirmChoice(windowKey, reply); });
}

bool DlcMessageMgr::ClearOptions(const std::string& windowKey) {
    const ui::ScrollView options = ViewOf(MainDlcUI::instance->PlayerChoiceWindows, windowKey);
    options.Clear();
    return static_cast<bool>(options);
}

void DlcMessageMgr::SetOptionScrollerEnabled(const std::string& windowKey, bool enabled) {
    ViewOf(MainDlcUI::instance->PlayerChoiceWindows, windowKey).VerticalScroller().SetEnabled(enabled);
}

void DlcMessageMgr::ConfirmChoice(const std::string& windowKey, const Reply& reply) {
    // Comes first, so an event value that is not handled throws before the answer is sent or
    // recorded.
    ResolveAdditionalEvent(reply.additionalEvents);
    const DlcMessageData fromPlayer{.messageSource = EDlcMessageSource::Player, .characterKey = PlayerKey};
    OrderSendMessage(windowKey, reply.SentAs(fromPlayer));
    DlcTimeMgr::instance->ResetContinueRegister(windowKey);

    if (reply.targetBlock) {
        // One reading time serves both the recorded destination and the live wait, so the two
        // agree.
        const float readingTime = reply.ReadingTime();
        // From here on a save has the answer and where it leads, so the options are never offered twice.
        DlcFlowchartMgr::RecordDestination(*reply.targetBlock, TimeSpan::FromSeconds(readingTime));
        // The wait runs as a task on the target's flowchart, so this method goes on to the save
        // without waiting for it.
        reply.targetBlock->GetFlowchart().Spawn(ChoiceCallBlock(windowKey, readingTime, reply.targetBlock));
    } else {
        engine::LogWarning("未配置目标跳转Block！跳转失败！");  // the option leads nowhere
        DlcTimeMgr::instance->SetCommandContinueTime(windowKey, DlcTimeMgr::StoryRanOut);
    }
    // Asked for last, when the answer and its destination are already in place.
    DlcGameMgr::instance->DelayToSave();
}

// The parameters are taken by value because the task outlives the call that starts it; references
// could dangle after the first co_await.
Task<> DlcMessageMgr::ChoiceCallBlock(std::string windowKey, float waitSeconds,
                                      engine::Handle<flowchart::Block> block) {
    co_await RegisterDelay(windowKey, waitSeconds);
    co_await engine::NextFrame();
    // The handle is tested after the waits, since the block may have gone in the meantime.
    if (block) block->Execute();
}

void DlcMessageMgr::ResolveAdditionalEvent(const std::vector<EDlcAdditionalEvent>& events) {
    for (const EDlcAdditionalEvent event : events) {
        if (event != EDlcAdditionalEvent::Null) throw std::out_of_range("additionalEvents");
        engine::Log("无事件发生。");  // nothing happens
    }
}

void DlcMessageMgr::RequireInput(const std::string& windowKey, InputHandler doFinishInput) {
    if (!HasKeyboard()) return;
    auto& screen = *MainDlcUI::instance;
    // Without this, the assignment to `inputs` below would forget the old field while it still
    // stood in the window.
    CancelInput(windowKey);

    const auto field = messageInputVTA.Instantiate().Find<ui::TextField>();
    field.SetFontSize(screen.PlayerInputFontSize);
    RegisterCallBackInFocus(field);
    ViewOf(screen.PlayerInteractWindows, windowKey).Add(field);
    inputs[windowKey] = {field, std::move(doFinishInput)};
}

void DlcMessageMgr::CancelInput(const std::string& windowKey) {
    // The entry leaves the map before the field is removed, so code that runs during the removal
    // no longer finds this input. An unknown key gives an empty node, and nothing happens.
    if (const auto input = inputs.extract(windowKey)) input.mapped().field.Remove();
}

void DlcMessageMgr::ClearInputText(const std::string& windowKey) {
    if (const auto input = inputs.find(windowKey); input != inputs.end()) common::ClearTypedText(input->second.field);
}

void DlcMessageMgr::RegisterCallBackInFocus(const ui::TextField& field) {
    // A field that already has the focus gets no focus-in event for it, so it is noted here.
    if (field.HasFocus()) listeningTextField = field;
    field.OnFocusIn(*this, [this, field] { listeningTextField = field; });
    field.OnFocusOut(*this, [this, field] {
        // If focus moves from A to B and B reports first, A's late focus-out must not clear B.
        if (listeningTextField == field) listeningTextField = {};
    });
}

void DlcMessageMgr::OnUpdate() {
    const auto& game = *DlcGameMgr::instance;
    if (!game.GameLoadOver() || !common::EnterWentDown()) return;
    const std::string text = listeningTextField.Value();
    // Blank text neither starts a search nor reaches a window's handler.
    if (common::IsBlank(text)) return;

    // Typed text that is not for the search goes by the window in view, not by the field: the
    // handler is the one stored under NowKey.
    if (listeningTextField == MainDlcUI::instance->SearchInputField) {
        DoFinishInputSearch.Raise(text);
    } else if (const auto input = inputs.find(game.NowKey.value_or("")); input != inputs.end()) {
        const InputHandler doFinishInput = input->second.doFinishInput;  // it may close its own input
        if (doFinishInput) doFinishInput(text);
    }
}

}  // namespace dlc
