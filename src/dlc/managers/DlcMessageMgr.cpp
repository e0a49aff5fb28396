// Showing and recording messages.

#include "dlc/managers/DlcMessageMgr.h"

#include "common/DesignerFormula.h"
#include "common/MessageTime.h"
#include "common/ResourcesPathConfig.h"
#include "common/StoryPictures.h"
#include "dlc/managers/DlcAudioMgr.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcTimeMgr.h"
#include "dlc/managers/ShippedAsset.h"
#include "dlc/screen/MainDlcUI.h"
#include "engine/Text.h"

namespace dlc {
namespace {

bool IsPicture(const DlcMessageData& message) {
    return message.messageType == common::EMessageType::Image;
}

/// What stands for a picture where there is only room for text: "[sticker]" or "[picture]".
std::string PictureCaption(std::string_view spriteId) {
    // The match may be anywhere in the id: "a0.1" gives the sticker caption, "a1" the picture
    // caption.
    return engine::Contains(spriteId, "0.") ? "[动画表情]" : "[图片]";
}

std::string Preview(const std::string& windowKey, const DlcMessageData& message) {
    const std::string text = IsPicture(message) ? PictureCaption(message.spriteId) : message.text;
    const bool inGroup = std::ranges::count(DlcGameMgr::instance->GroupWindowKeyList(), windowKey) > 0;
    return inGroup ? message.characterKey + ": " + text : text;
}

/// Gives a picture message its picture. False, with a warning, when it has none to show.
bool LoadPicture(DlcMessageData& message) {
    if (!IsPicture(message)) return true;
    message.sprite = common::PictureToShow(common::ResourcesPathConfig::DlcImagePathPrefix, message.spriteId);
    return message.sprite != nullptr;
}

/// It does after a reopening in mid-message, when the bubbles that belong under the stamp are posted again.
bool EndsWithTimeStamp(const ui::MessageList& chat) {
    // Rows hold their source as a name, written by BubbleRow, so names are compared here and not
    // enum values.
    return !chat.Rows().empty() && chat.Rows().back().source == engine::NameOf(EDlcMessageSource::System);
}

}  // namespace

void DlcMessageMgr::Fields(engine::FieldReader& field) {
    field("systemMessageVTA", systemMessageVTA);
    field("characterMessageVTA", characterMessageVTA);
    field("playerMessageVTA", playerMessageVTA);
    field("playerChoiceVTA", playerChoiceVTA);
    field("messageInputVTA", messageInputVTA);
    field("dlcMessageMgrData", dlcMessageMgrData);
    field("dlcSearchIndexerData", dlcSearchIndexerData);
    field("textFileData", textFileData);
    field("signData", signData);
}

void DlcMessageMgr::OnCreate() {
    SingletonMono::OnCreate();
    DefaultToShipped(dlcMessageMgrData);
    DefaultToShipped(dlcSearchIndexerData);
    DefaultToShipped(textFileData);
    DefaultToShipped(signData);
}

DlcMessageMgr::Messages DlcMessageMgr::SendMessage(const std::string& windowKey, DlcMessageData message, bool isNewMsg,
                                                   bool autoScrollToEnd) {
    // Comes before everything else, so a picture that cannot be shown leaves no bubble, no time
    // stamp and no refreshed sending time. The empty result tells the caller that nothing was
    // posted.
    if (!LoadPicture(message)) return {};
    auto& screen = *MainDlcUI::instance;
    const ui::MessageList chat = screen.PcDlcUI().GetCharacterMessageWindow(windowKey);
    Messages shown;

    // The order of the test matters: for a message that is not new, the sending time is neither
    // checked nor refreshed. For a new one it is refreshed even if the stamp is then left out.
    const bool stampIsDue =
        isNewMsg && DlcTimeMgr::instance->CheckAndRefreshMessageSentTime(windowKey, message.sendTime);
    if (stampIsDue && message.messageSource != EDlcMessageSource::System && !EndsWithTimeStamp(chat)) {
        // Reads the sending time before the message is moved into the list. The stamp goes in
        // first so that it stands above its message.
        shown.push_back({.messageSource = EDlcMessageSource::System, .text = common::TimeStampText(message.sendTime)});
    }
    shown.push_back(std::move(message));
    for (DlcMessageData& each : shown) {
        // Replaced in the list itself, so the texts that are returned, and that OrderSendMessage
        // records, already have their time variables filled in.
        if (!IsPicture(each)) each.text = DlcTimeMgr::SubDateTimeVariable(each.text);
        AddBubble(chat, each, each.text);
    }

    // The last entry is the message itself, since a stamp can only precede it; the preview
    // therefore never shows an added stamp.
    screen.UpdateLastMessageLabel(windowKey, Preview(windowKey, shown.back()));
    if (isNewMsg && shown.back().messageSource == EDlcMessageSource::Character) PlayMessageSound();
    if (autoScrollToEnd) chat.ScrollToEnd();
    return shown;
}

DlcMessageMgr::Messages DlcMessageMgr::OrderSendMessage(const std::string& windowKey, DlcMessageData message,
                                                        bool autoScrollToEnd, bool isNewMsg, bool autoSave) {
    // The two flags stand in the opposite order in SendMessage. Both are bool, so a mix-up would
    // compile without complaint.
    Messages shown = SendMessage(windowKey, std::move(message), isNewMsg, autoScrollToEnd);
    if (autoSave) SaveMessage(windowKey, shown);
    return shown;
}

void DlcMessageMgr::SaveMessage(const std::string& windowKey, const Messages& messages) {
    auto& record = messageRecord[windowKey];
    // The entry may be new or hold null; either way it gets a record before messages are added. An
    // empty list still creates one.
    if (!record) record = std::make_shared<MessageRecord>();
    for (const DlcMessageData& message : messages) record->AddNewMessage(message);
}

void DlcMessageMgr::ShowRecord(const std::string& windowKey) {
    const auto* record = messageRecord.Find(windowKey);
    // With nothing recorded, the window's last-message label stays as it is.
    if (!record || (*record)->Messages().empty()) return;
    const Messages& messages = (*record)->Messages();

    auto& screen = *MainDlcUI::instance;
    const ui::MessageList chat = screen.PcDlcUI().GetCharacterMessageWindow(windowKey);
    // The list is looked up once for a few hundred rows, which are no burden to memory.
    constexpr std::size_t RowsAtOnce = 256;
    std::vector<ui::MessageRow> rows;
    rows.reserve(std::min(RowsAtOnce, messages.size()));
    // The record keeps its texts as they were posted; only a picture needs a copy, to hold what it shows.
    for (const DlcMessageData& message : messages) {
        if (!IsPicture(message)) {
            // Filled in for display only. Unlike SendMessage, this path adds no stamps, plays no
            // sound and records nothing.
            rows.push_back(BubbleRow(message, DlcTimeMgr::SubDateTimeVariable(message.text)));
        } else if (DlcMessageData picture = message; LoadPicture(picture)) {
            // The text is empty because BubbleRow ignores it for pictures. A picture that fails to
            // load is left out and the rest still appear.
            rows.push_back(BubbleRow(picture, {}));
        }
        // 600 rows go out as 256, 256 and, after the loop, 88. The exchange hands over the full
        // batch and leaves an empty vector to refill.
        if (rows.size() == RowsAtOnce) {
            chat.Append(std::exchange(rows, {}));
            rows.reserve(RowsAtOnce);
        }
    }
    chat.Append(std::move(rows));
    screen.UpdateLastMessageLabel(windowKey, Preview(windowKey, messages.back()));
}

void DlcMessageMgr::AddBubble(const ui::MessageList& chat, const DlcMessageData& message, std::string text) {
    chat.Append(BubbleRow(message, std::move(text)));
}

ui::MessageRow DlcMessageMgr::BubbleRow(const DlcMessageData& message, std::string text) {
    const auto& screen = *MainDlcUI::instance;
    const bool isSystem = message.messageSource == EDlcMessageSource::System;

    ui::MessageRow row;
    row.bubble = BubbleTemplate(message.messageSource);
    row.source = engine::NameOf(message.messageSource);
    row.character = message.characterKey;
    row.fontSize = isSystem ? screen.SystemMsgFontSize : screen.MsgFontSize;
    row.radius = screen.BorderRadius;

    if (IsPicture(message)) {
        row.pictureId = message.spriteId;
        row.picture = message.sprite;
        // Dereferences the sprite, so a picture message must have passed LoadPicture before it
        // comes here.
        row.pictureSize = common::DesignerFormula::GetProperDlcImageMessageSize(*message.sprite);
    } else {
        row.text = std::move(text);
    }

    // Counted per character when the row is built, not when it is shown: with the count at 4, this
    // row gets 4 and the next gets 5. System rows are counted too, though they have no dressing.
    const int number = MessageElementDic[message.characterKey].count++;
    if (!isSystem) {
        // The number is captured by value, so the dressing keeps it however far the counter has
        // moved on. The manager is captured by pointer and must still exist when the row is
        // dressed.
        row.dress = [this, number](const ui::MessageRow& dressed, const ui::Element& bubble, engine::Scope& scope) {
            DressBubble(dressed, number, bubble, scope);
        };
    }
    return row;
}

const ui::Template& DlcMessageMgr::BubbleTemplate(EDlcMessageSource source) const {
    switch (source) {
        case EDlcMessageSource::Character: return characterMessageVTA;
        case EDlcMessageSource::Player: return playerMessageVTA;
        case EDlcMessageSource::System: return systemMessageVTA;
    }
    // Reached only by a value outside the enumeration, such as a number cast from elsewhere.
    throw std::out_of_range("messageSource");
}

void DlcMessageMgr::PlayMessageSound() {
    // A catch-up posts thousands of messages in one frame, and each sound would only cut off the one before.
    if (std::exchange(isSoundPending, true)) return;
    Defer([this] {
        // Cleared before the sound is played, so that later messages can ask for a new one even if
        // playing fails. Calls made while it is set share this one sound.
        isSoundPending = false;
        DlcAudioMgr::instance->PlayMsgSentSound();
    });
}

// The key is taken by value because the task goes on after the caller's string may be gone.
Task<> DlcMessageMgr::ScrollMsgWindowToLast(std::string windowKey) {
    co_await engine::NextFrame();
    const ui::ScrollView view = ViewOf(MainDlcUI::instance->MessageWindows, windowKey);
    if (!view) {
        engine::Log("找不到对应的消息窗口。");  // no such window
    } else if (view.ChildCount() == 0) {
        engine::Log("消息数为0。");               // no messages
    } else if (view.Is(ui::Kind::MessageList)) {  // a document is read from its top
        view.ScrollToEnd();
    }
}

void DlcMessageMgr::SendTextFile(const std::string& windowKey, const std::string& textFileKey) {
    const auto file = std::ranges::find(TextFilesVTA(), textFileKey, &common::TextFileInfo::key);
    if (file == TextFilesVTA().end()) {
        engine::LogError("找不到Key为{}的文本文件！", textFileKey);  // there is no such document
        return;
    }
    // If the template holds no scroll view, nothing is shown and the window stays as it is.
    if (const auto document = file->LoadTemplate().Instantiate().Find<ui::ScrollView>()) {
        MainDlcUI::instance->PcDlcUI().ShowDocument(windowKey, document);
    }
}

void DlcMessageMgr::ClearAllMessages() {
    // Goes by the views on screen, so a record whose window has no view there is not cleared.
    for (const auto& [windowKey, view] : MainDlcUI::instance->MessageWindows) ClearOneWindowMessages(windowKey);
}

void DlcMessageMgr::ClearOneWindowMessages(const std::string& windowKey) {
    // The shared record is emptied in place, so whoever else holds it sees it empty as well.
    if (const auto* record = messageRecord.Find(windowKey)) (*record)->Clear();
    ViewOf(MainDlcUI::instance->MessageWindows, windowKey).Clear();
}

void DlcMessageMgr::OverlapMessageRecord(const std::string& windowKey, std::shared_ptr<MessageRecord> record) {
    // A null record becomes an empty one, because ShowRecord and ClearOneWindowMessages
    // dereference what they find without checking. The view is not redrawn here; ShowRecord does
    // that.
    messageRecord[windowKey] = record ? std::move(record) : std::make_shared<MessageRecord>();
}

}  // namespace dlc
