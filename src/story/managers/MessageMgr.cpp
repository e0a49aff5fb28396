/*
 * Turns messages into chat bubbles, records them, and takes the player's answers as chosen replies
 * or typed text. A new message goes through `SendMessage`, which fills in its date variables or
 * picture, may put a time stamp before it, and returns what it drew so that `OrderSendMessage` can
 * record exactly that. A confirmed reply is sent the same way; then its target block is registered
 * to follow after the reading time, and the game is saved. `Load` only replaces the record, and
 * drawing it is left to `ShowRecord`.
 */
#include "story/managers/MessageMgr.h"

#include "common/DesignerFormula.h"
#include "common/Extension.h"
#include "common/Funcs.h"
#include "common/MessageTime.h"
#include "common/PlatformTool.h"
#include "common/Relocalize.h"
#include "common/ResourcesPathConfig.h"
#include "common/StoryPictures.h"
#include "common/TypedText.h"
#include "engine/Text.h"
#include "story/commands/OziraCommand.h"
#include "story/managers/AudioMgr.h"
#include "story/managers/GameMgr.h"
#include "story/managers/LocalizationMgr.h"
#include "story/managers/PlayerData.h"
#include "story/managers/PlayerInteractMgr.h"
#include "story/managers/TimeMgr.h"
#include "story/screen/MainUI.h"
#include "story/screen/MobileUIController.h"

namespace story {
namespace {

using common::EMessageType;

/// Gives a picture message its picture. False, with a warning, when it has none to show.
bool LoadPicture(MessageData& message) {
    if (message.spriteId.empty()) {
        engine::LogWarning("已跳过老版本存档的图片发送！");  // earlier versions saved no picture ids
        return false;
    }
    message.sprite = common::PictureToShow(common::ResourcesPathConfig::ImagePathPrefix, message.spriteId);
    return message.sprite != nullptr;
}

void MakeMagnifiable(const ui::MessageRow& row, ui::Element bubble, engine::Scope& scope) {
    MainUI::instance->RegisterImageMagnify(scope, bubble, row.picture);
}

// Throws on an event other than `BanEOGBtn`, so a new enumerator needs a case here before a reply
// may carry it.
void Apply(const std::vector<EAdditionalEvent>& events) {
    for (const EAdditionalEvent event : events) {
        if (event != EAdditionalEvent::BanEOGBtn) throw std::out_of_range("additionalEvents");
        PlayerInteractMgr::instance->SetEOGCanInteract(false);
    }
}

}  // namespace

MessageMgr::MessageMgr(const std::string& layoutFolder)
    : systemMessageVTA(ui::Template::Load(layoutFolder + "SystemMessage")),
      oziraMessageVTA(ui::Template::Load(layoutFolder + "OziraMessage")),
      playerMessageVTA(ui::Template::Load(layoutFolder + "PlayerMessage")),
      playerChoiceVTA(ui::Template::Load(layoutFolder + "PlayerChoice")) {
    // Only `OpenDesktopInput` uses this template, and `RequireInput` calls that on the desktop
    // alone. Elsewhere the member stays empty.
    if (common::PlatformTool::IsDesktop()) playerInputVTA = ui::Template::Load(layoutFolder + "PlayerInput");
}

// Works on the caller's message, whose text or sprite is filled in place. An empty result means
// that the picture could not be shown; `OrderSendMessage` then records nothing either.
std::vector<MessageData> MessageMgr::SendMessage(MessageData& messageData, bool isNewMsg, bool autoScrollToEnd) {
    if (messageData.messageType == EMessageType::Text) {
        messageData.text = TimeMgr::SubDateTimeVariable(messageData.text);
    } else if (!LoadPicture(messageData)) {
        return {};
    }

    std::vector<MessageData> shown;
    // The order of the tests matters. An old message never reaches the time check, while a new
    // system message does, although the last test then denies it a stamp of its own.
    if (isNewMsg && TimeMgr::instance->CheckAndRefreshMessageSentTime(messageData.sendTime) &&
        messageData.messageSource != EMessageSource::System) {
        shown.push_back({.messageSource = EMessageSource::System, .text = common::TimeStampText(messageData.sendTime)});
    }
    // The stamp goes in first, so the bubbles and the record both have it above its message. A
    // stamped message thus yields two entries.
    shown.push_back(messageData);
    for (const MessageData& message : shown) AddBubble(message);

    if (isNewMsg && messageData.messageSource == EMessageSource::Ozira) AudioMgr::instance->PlayMsgSentSound();
    if (autoScrollToEnd) ScrollMsgWindowToLast();
    return shown;
}

std::vector<MessageData> MessageMgr::OrderSendMessage(MessageData messageData, bool autoScrollToEnd, bool isNewMsg,
                                                      bool autoSave) {
    auto shown = SendMessage(messageData, isNewMsg, autoScrollToEnd);
    if (autoSave) SaveMessage(shown);
    return shown;
}

void MessageMgr::SaveMessage(const std::vector<MessageData>& messagesSent) {
    for (const MessageData& message : messagesSent) messageRecord->AddNewMessage(message);
}

void MessageMgr::ShowRecord() {
    const auto& messages = messageRecord->Messages();
    for (const MessageData& message : messages) {
        if (message.messageType == EMessageType::Text) {
            // The stored text had its date variables replaced when it was sent, so it is drawn as
            // it stands.
            AddBubble(message);
        } else if (MessageData picture = message; LoadPicture(picture)) {
            // The picture is loaded into a copy, because sprites are not saved and the record is
            // only read here. An entry whose picture cannot be loaded gets no bubble but stays in
            // the record.
            AddBubble(picture);
        }
    }
}

// A picture message must have its sprite by now, since its size is taken from it. Both callers see
// to that with `LoadPicture`.
void MessageMgr::AddBubble(const MessageData& messageData) {
    const auto& screen = *MainUI::instance;
    ui::MessageRow row;
    row.bubble = BubbleTemplate(messageData.messageSource);
    row.source = engine::NameOf(messageData.messageSource);
    row.fontSize = messageData.messageSource == EMessageSource::System ? screen.SystemMsgFontSize : screen.MsgFontSize;
    row.radius = screen.BorderRadius;

    if (messageData.messageType == EMessageType::Text) {
        row.text = common::Funcs::ReplaceBetterSpace(messageData.text);
    } else {
        row.picture = messageData.sprite;
        row.pictureId = messageData.spriteId;
        row.pictureSize = common::DesignerFormula::GetProperImageMessageSize(*messageData.sprite);
        row.dress = MakeMagnifiable;
    }
    screen.MessageWindow.Append(std::move(row));
}

const ui::Template& MessageMgr::BubbleTemplate(EMessageSource source) const {
    if (source == EMessageSource::System) return systemMessageVTA;
    return source == EMessageSource::Player ? playerMessageVTA : oziraMessageVTA;
}

void MessageMgr::ScrollMsgWindowToLast() {
    // The flag merges requests: three messages sent in one frame start one task and scroll once.
    if (!std::exchange(isScrollPending, true)) Spawn(ScrollInNextFrame());
}

Task<> MessageMgr::ScrollInNextFrame() {
    co_await engine::NextFrame();
    // Lowered before scrolling, so that the next message can ask for a scroll again.
    isScrollPending = false;
    const ui::MessageList& chat = MainUI::instance->MessageWindow;
    chat.Count() > 0 ? chat.ScrollToEnd() : engine::Log("消息数为0。");  // there is no message
}

void MessageMgr::OfferChoice(Reply reply) {
    auto& screen = *MainUI::instance;
    // Replaced before the text goes both to the button and into the stored reply, so the player
    // sends the same words that the button showed.
    reply.optionText = TimeMgr::SubDateTimeVariable(reply.optionText);

    const ui::Element option = playerChoiceVTA.Instantiate();
    const auto button = option.Find<ui::Button>();
    button.SetText(reply.optionText);
    button.SetFontSize(screen.PlayerChoiceFontSize);
    common::Extension::SetAllBorderRadius(button, screen.BorderRadius);
    screen.PlayerChoiceWindow.Add(option);
    screen.CallPlayerChoiceAdded(button, [this, reply = std::move(reply)] { ConfirmChoice(reply); });
}

/// It takes a copy, since confirming removes the button that holds the reply.
void MessageMgr::ConfirmChoice(Reply reply) {
    auto& timeMgr = *TimeMgr::instance;
    // The block that offered the reply must not go on behind the story's back.
    if (reply.targetBlock) reply.targetBlock->GetFlowchart().StopAllBlocks();

    // The events come before the reply is sent, so an unknown one throws while the chat is still
    // unchanged.
    Apply(reply.additionalEvents);
    OrderSendMessage(reply.SentAs(MessageData{.messageSource = EMessageSource::Player}));
    // The old wait is dropped before `ChoiceCallBlock` registers the new one. In the other order,
    // the reset could undo the new registration.
    timeMgr.ResetContinueRegister();
    timeMgr.SetLeftTimeSpanInPause(TimeSpan::Zero());

    if (reply.targetBlock) {
        ChoiceCallBlock(TimeSpan::FromSeconds(reply.ReadingTime()), *reply.targetBlock);
    } else {
        engine::LogWarning("未配置目标跳转Block！跳转失败！");  // the reply leads nowhere
    }
    // Saving comes last, so that the save includes the sent reply and the destination just
    // recorded. It also happens when the reply leads nowhere.
    GameMgr::instance->Save();
}

// The block does not start here; it is registered with the moment when reading ends. A reading
// time of 3 seconds at 10:00:00 gives 10:00:03, and the destination and the wait get that same
// value. A block without a first command registers nothing.
void MessageMgr::ChoiceCallBlock(TimeSpan readingTime, flowchart::Block& block) {
    OziraCommand* first = OziraCommand::FirstCommandOf(&block);
    if (!first) return;
    const DateTime finishTime = engine::Now() + readingTime;
    first->RecordAsDestination(finishTime);
    TimeMgr::instance->RegisterReadPlayerMessageFinish(finishTime, readingTime, &block);
}

// An unsupported platform throws before anything changes. Otherwise an input that is still open is
// closed first, and its handler is dropped without being called.
void MessageMgr::RequireInput(InputHandler handler) {
    if (!common::PlatformTool::IsDesktop() && !common::PlatformTool::IsAndroid())
        throw std::out_of_range("NowPlatform");
    CancelInput();
    doFinishInput = std::move(handler);
    // Stays disabled until `CancelInput` enables it again.
    MainUI::instance->PlayerChoiceWindow.VerticalScroller().SetEnabled(false);

    if (common::PlatformTool::IsDesktop()) return OpenDesktopInput();
    MobileUIController::instance->RequireInput([this](const std::string& text) { FinishInput(text); });
}

void MessageMgr::OpenDesktopInput() {
    const auto& screen = *MainUI::instance;
    const ui::Element input = playerInputVTA.Instantiate();
    listeningTextField = input.Find<ui::TextField>();
    listeningTextField.SetFontSize(screen.PlayerInputFontSize);
    screen.PlayerChoiceWindow.Add(input);
    listeningTextField.Focus();
}

void MessageMgr::CancelInput() {
    // The stored handler doubles as the sign that an input is open. Taking it out here makes a
    // second call do nothing.
    if (!std::exchange(doFinishInput, nullptr)) return;
    const ui::ScrollView& choiceWindow = MainUI::instance->PlayerChoiceWindow;
    choiceWindow.VerticalScroller().SetEnabled(true);

    if (!common::PlatformTool::IsDesktop()) return MobileUIController::instance->CancelInput();
    listeningTextField = {};
    // Empties the whole choice window, not just the text field.
    choiceWindow.Clear();
}

void MessageMgr::OnUpdate() {
    // The field is set only while a desktop input is open, so this polling does nothing on
    // Android. Enter on an empty field is ignored and the input stays open.
    if (!GameMgr::IsLoadOver() || !listeningTextField) return;
    if (common::EnterWentDown() && !listeningTextField.Value().empty()) FinishInput(listeningTextField.Value());
}

void MessageMgr::FinishInput(std::string text) {
    // Close first: the handler may open the next input, or offer replies.
    const InputHandler handler = doFinishInput;
    // `CancelInput` empties `doFinishInput`, which is why the handler was copied beforehand.
    // `text` is held by value, so it outlives the field it was read from.
    CancelInput();
    if (handler) handler(text);
}

void MessageMgr::ClearAllMessages() {
    messageRecord->Clear();
    MainUI::instance->MessageWindow.Clear();
}

void MessageMgr::ClearMessagesUI(int messageCount) {
    // The record keeps these messages, so `ShowRecord` would bring them back.
    MainUI::instance->MessageWindow.RemoveNewest(messageCount);
}

void MessageMgr::OverlapMessageRecord(std::shared_ptr<MessageRecord> record) {
    // A null record becomes a new empty one, so `messageRecord` is never null and the other
    // methods use it unchecked.
    messageRecord = record ? std::move(record) : std::make_shared<MessageRecord>();
}

void MessageMgr::Initialize() {
    // Takes a new record instead of clearing the old one, which a `PlayerData` may still share
    // after `Save`.
    OverlapMessageRecord(nullptr);
}

void MessageMgr::Save(PlayerData& playerData) {
    playerData.messageRecord = messageRecord;
}

Task<> MessageMgr::Load(PlayerData& playerData) {
    co_await engine::NextFrame();
    // Done before the record is taken over, so the chat never holds texts of the old language. The
    // loaded record must not be null here.
    common::Relocalize(*playerData.messageRecord, LocalizationMgr::instance->Localization(),
                       playerData.variableArrayTable.StringOf("name"));
    OverlapMessageRecord(playerData.messageRecord);
}

}  // namespace story
