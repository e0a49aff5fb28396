#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/Reply.h"
#include "common/SingletonMono.h"
#include "story/managers/ISaveLoader.h"
#include "story/managers/MessageData.h"
#include "ui/Controls.h"
#include "ui/Template.h"

namespace story {

/// What else happens when the player sends a reply.
enum class EAdditionalEvent { BanEOGBtn };

using Reply = common::Reply<EAdditionalEvent>;

/// Owns the chat: its bubbles and their record, the replies on offer, and typed input.
class MessageMgr final : public common::SingletonMono<MessageMgr>, public ISaveLoader {
public:
    using InputHandler = std::function<void(const std::string&)>;

    /// `layoutFolder`, such as "Layouts/Desktop/", holds the templates SystemMessage, OziraMessage, PlayerMessage,
    /// PlayerChoice and, for the desktop, PlayerInput.
    explicit MessageMgr(const std::string& layoutFolder);

    const MessageRecord& AllMessageRecord() const { return *messageRecord; }

    /// Shows a message, after a time stamp if it is new and needs one. Gives what was shown.
    std::vector<MessageData> SendMessage(MessageData& messageData, bool isNewMsg, bool autoScrollToEnd);
    /// The same on a copy; with `autoSave`, what was shown joins the record.
    std::vector<MessageData> OrderSendMessage(MessageData messageData, bool autoScrollToEnd = true,
                                              bool isNewMsg = true, bool autoSave = true);
    void SaveMessage(const std::vector<MessageData>& messagesSent);
    /// Shows the whole record again, without time stamps of its own or sound.
    void ShowRecord();
    /// In the next frame.
    void ScrollMsgWindowToLast();

    void OfferChoice(Reply reply);

    /// Opens the text input. `handler` is called once, and may ask for input again.
    void RequireInput(InputHandler handler);
    /// Closes the text input, if it is open, and forgets who asked for it.
    void CancelInput();

    void ClearAllMessages();
    void ClearMessagesUI(int messageCount);
    void OverlapMessageRecord(std::shared_ptr<MessageRecord> record);

    void Initialize() override;
    void Save(PlayerData& playerData) override;
    Task<> Load(PlayerData& playerData) override;

private:
    void OnUpdate() override;

    void AddBubble(const MessageData& messageData);
    const ui::Template& BubbleTemplate(EMessageSource source) const;
    Task<> ScrollInNextFrame();

    void ConfirmChoice(Reply reply);
    void ChoiceCallBlock(TimeSpan readingTime, flowchart::Block& block);

    void OpenDesktopInput();
    void FinishInput(std::string text);

    ui::Template systemMessageVTA;
    ui::Template oziraMessageVTA;
    ui::Template playerMessageVTA;
    ui::Template playerChoiceVTA;
    ui::Template playerInputVTA;

    std::shared_ptr<MessageRecord> messageRecord = std::make_shared<MessageRecord>();
    ui::TextField listeningTextField;
    InputHandler doFinishInput;
    bool isScrollPending = false;
};

}  // namespace story
