/*
 * Stops the story for a typed text or a found document. Run opens the input and Submit handles
 * each text, then leaves it to OnSubmitted whether the story goes on or the input stays open. A
 * document has no such exit of its own: it names itself as its next command, so something else
 * must lead the window away.
 */
#include "dlc/commands/InputCommands.h"

#include "common/commands/Jumps.h"
#include "dlc/managers/DlcFlowchartMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "dlc/screen/PCDlcUIController.h"
#include "engine/Clock.h"

namespace dlc {
namespace {

DlcMessageData TypedMessage(std::string text) {
    return {.messageSource = EDlcMessageSource::Player,
            .characterKey = PlayerKey,
            .text = std::move(text),
            .sendTime = engine::Now()};
}

}  // namespace

std::string InputCommand::Summary(std::string_view label, std::string_view remark) const {
    const flowchart::Variable* variable = input.stringVariable.variable;
    if (!variable) return fmt::format("{}<color=red>Error:获取玩家输入，将其置为null{}</color>", label, remark);
    return fmt::format("{}获取玩家输入，将其置为{}{}", label, variable->Key(), remark);
}

// LoadToDo calls this too, so a halt in the catch-up opens the input just as live play does.
void InputCommand::Run() {
    RegisterCommandInfo();
    auto& messages = *DlcMessageMgr::instance;
    messages.SetOptionScrollerEnabled(WindowKey(), false);
    messages.RequireInput(WindowKey(),
                          [self = engine::Handle{this}](const std::string& typed) { self->Submit(typed); });
}

// The variable is set before the message is posted and before OnSubmitted may go on, so the
// commands that follow already find the new text. What is stored and posted is the result of
// Accept, not the raw input. Without a variable the text can still be posted.
void InputCommand::Submit(std::string typed) {
    const std::string text = input.Accept(std::move(typed));
    if (const flowchart::Variable* variable = input.stringVariable.variable) {
        DlcFlowchartMgr::instance->SetVariableAndUpdate(variable->Key(), text);
    }
    if (input.sendMessage) {
        DlcMessageMgr::instance->OrderSendMessage(WindowKey(), TypedMessage(text), /*autoScrollToEnd=*/true,
                                                  /*isNewMsg=*/true, /*autoSave=*/true);
    }
    OnSubmitted();
}

// Undoes what Run set up, the locked option scroller and the input request, before GoOn hands the
// window to the next command.
void PlayerInput::OnSubmitted() {
    auto& messages = *DlcMessageMgr::instance;
    messages.SetOptionScrollerEnabled(WindowKey(), true);
    messages.CancelInput(WindowKey());
    GoOn();
}

// Without GoOn the window stays at this command, and each further text replaces the variable's
// value.
void PlayerInputWithOutDeleteField::OnSubmitted() {
    DlcMessageMgr::instance->ClearInputText(WindowKey());
}

std::string TextFileCommand::GetSummary() const {
    if (textFileKey.empty()) return "<color=red>【文本文件显示】Error:未设置文本文件Key</color>";
    return "【文本文件显示】显示文本文件" + textFileKey;
}

bool TextFileCommand::CheckValid() {
    // Commands behind a document would not be reached from it, so it must end its branch or lie in
    // a condition wait, which can end the rest.
    return !textFileKey.empty() && (EndsItsBranch(*this) || UpdateWaitTimeForConditionStruct().IsInside());
}

void TextFileCommand::UpdateReminderState() {
    MainDlcUI::instance->MarkDocument(WindowKey());
}

void TextFileCommand::Run() {
    ShowDocument();
    if (DlcMessageMgr::instance->CameFromSearch(WindowKey())) {
        MainDlcUI::instance->PcDlcUI().OnCharacterBtnClicked(WindowKey(), /*isTextFile=*/true);
    }
    UpdateReminderState();
}

// Only a dead window gets its document here; a window stopped for another reason is left as it is.
void TextFileCommand::LoadStopped(DlcLoadData& /*data*/) {
    if (IsDead(WindowKey())) ShowDocument();
}

void TextFileCommand::ShowDocument() {
    RegisterCommandInfo();
    DlcMessageMgr::instance->SendTextFile(WindowKey(), textFileKey);
}

}  // namespace dlc
