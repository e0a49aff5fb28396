#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/DlcDataAssets.h"
#include "common/Reply.h"
#include "common/SingletonMono.h"
#include "dlc/managers/DlcProgressData.h"
#include "engine/Event.h"
#include "ui/Controls.h"
#include "ui/MessageList.h"

namespace dlc {

/// What else happens when the player sends a reply. There is nothing so far.
enum class EDlcAdditionalEvent { Null = 0 };

using Reply = common::Reply<EDlcAdditionalEvent>;

/// Owns what is said in every window: bubbles and their records, replies, typed input, the search, and what the
/// player has written about the characters. Each group of operations below has a source file of its own.
class DlcMessageMgr final : public common::SingletonMono<DlcMessageMgr>, public IDlcProgressSaveLoader {
public:
    using Messages = std::vector<DlcMessageData>;
    using InputHandler = std::function<void(const std::string&)>;

    /// The shipped templates and data assets serve where the scene sets none.
    void Fields(engine::FieldReader& field);

    // Messages.

    /// Shows a message, after a time stamp if it is new and needs one. Gives what was shown, which is nothing
    /// for a picture that does not exist.
    Messages SendMessage(const std::string& windowKey, DlcMessageData message, bool isNewMsg, bool autoScrollToEnd);
    /// The same; with `autoSave`, what was shown joins the window's record.
    Messages OrderSendMessage(const std::string& windowKey, DlcMessageData message, bool autoScrollToEnd = true,
                              bool isNewMsg = true, bool autoSave = true);
    void SaveMessage(const std::string& windowKey, const Messages& messages);
    /// Shows the window's whole record again, without time stamps of its own or sound.
    void ShowRecord(const std::string& windowKey);
    /// In the next frame.
    Task<> ScrollMsgWindowToLast(std::string windowKey);
    /// Shows a document in place of the window's chat, until its story moves on. An unknown key is logged.
    void SendTextFile(const std::string& windowKey, const std::string& textFileKey);

    const WindowTable<std::shared_ptr<MessageRecord>>& AllMessageRecord() const { return messageRecord; }
    void ClearAllMessages();
    void ClearOneWindowMessages(const std::string& windowKey);
    void OverlapMessageRecord(const std::string& windowKey, std::shared_ptr<MessageRecord> record);

    // Windows, their delays and their saved state.

    void InitFieldWithWindowKey(const std::string& windowKey);
    bool IsDead(std::string_view windowKey) const;
    void MarkDead(std::string_view windowKey) { WindowKeyIsDeadDic[windowKey] = true; }

    /// The typing delay. A dead window has none.
    Task<> WaitSendMessage(std::string windowKey, float seconds);
    Task<> RegisterDelay(std::string windowKey, float delaySeconds);
    /// Ends the delays that the window is in now, as if their time were up.
    void CancelMessageSendWait(std::string_view windowKey);

    void Initialize(DlcProgressData& progress) override;
    void Save(DlcProgressData& progress) override;
    Task<> Load(DlcProgressData& progress) override;

    // Replies and typed input.

    void OfferChoice(const std::string& windowKey, Reply reply);
    /// False when there is no such window.
    bool ClearOptions(const std::string& windowKey);
    void SetOptionScrollerEnabled(const std::string& windowKey, bool enabled);
    /// Starts the block once the reply has been read.
    Task<> ChoiceCallBlock(std::string windowKey, float waitSeconds, engine::Handle<flowchart::Block> block);
    static void ResolveAdditionalEvent(const std::vector<EDlcAdditionalEvent>& events);

    /// Opens a field in the window, on the desktop only. `doFinishInput` gets each text that is sent from it.
    void RequireInput(const std::string& windowKey, InputHandler doFinishInput);
    /// Removes the window's field, if it has one. May be called from `doFinishInput`.
    void CancelInput(const std::string& windowKey);
    void ClearInputText(const std::string& windowKey);
    /// While the field has the focus, Enter sends its text.
    void RegisterCallBackInFocus(const ui::TextField& field);

    // The search.

    /// Arms the search field, on the desktop only.
    void RequireSearchInput();
    /// Each tells whether it opened the window.
    bool StartChartInSearch(const std::string& windowKey);
    bool StartTextFileInSearch(const common::SearchTextFileIndexer& indexer);
    bool CameFromSearch(std::string_view windowKey) const;
    /// Replaces each index word by the search code of its window. A word that is a code itself stays.
    std::string ReplaceSearchIndexInText(std::string text) const;

    // Characters.

    /// Null when the character has none. The player's is the one that they start with.
    ui::SpritePtr AuthoredAvatar(std::string_view characterKey) const;
    ui::SpritePtr PlayerAvatar() const;
    void UpdatePlayerAvatar(ui::SpritePtr avatar);
    /// Null when the character has none.
    const std::string* AuthoredSign(std::string_view characterKey) const;
    std::string NoteOn(std::string_view characterKey) const;
    /// The player's name, or a character's key with the player's note, if there is one.
    std::string NameOf(const std::string& characterKey) const;
    /// Shows an edited name or note on the character's bubbles and button.
    void UpdateCharacterNameLabelAndBtnName(const std::string& characterKey, bool isPlayer);

    WindowTable<std::string> CharacterNoteDic;
    std::string PlayerName = PlayerKey;
    std::string PlayerSign;

    // The data assets.

    const auto& AvatarWithCharacterKeyList() const { return dlcMessageMgrData->AvatarWithCharacterKey(); }
    const auto& SignInfos() const { return signData->SignInfos(); }
    const auto& TextFilesVTA() const { return textFileData->TextFilesVTA(); }
    const common::DlcSearchIndexerData& DlcSearchIndexerData() const { return *dlcSearchIndexerData; }
    const auto& SearchWindowKeyIndexersList() const { return dlcSearchIndexerData->SearchWindowKeyIndexers(); }
    const auto& SearchTextFileIndexersList() const { return dlcSearchIndexerData->SearchTextFileIndexers(); }
    const auto& SearchExecuteFlowChartInfos() const { return dlcSearchIndexerData->SearchExecuteFlowChartInfos(); }

private:
    /// A character's bubbles, in all windows. Only those in view exist, so they are known by their number.
    struct Bubbles {
        int count = 0;
        /// The first so many were there when the name was last edited, and show this.
        int relabelled = 0;
        std::string label;
    };

    struct OpenInput {
        ui::TextField field;
        InputHandler doFinishInput;
    };

    void OnCreate() override;
    void OnUpdate() override;

    /// Shows the message with `text`, its own with the dates filled in; a picture shows no text.
    void AddBubble(const ui::MessageList& chat, const DlcMessageData& message, std::string text);
    ui::MessageRow BubbleRow(const DlcMessageData& message, std::string text);
    const ui::Template& BubbleTemplate(EDlcMessageSource source) const;
    void DressBubble(const ui::MessageRow& row, int number, const ui::Element& bubble, engine::Scope& scope) const;
    void RefreshBubbles() const;
    void PlayMessageSound();

    void ConfirmChoice(const std::string& windowKey, const Reply& reply);

    void Search(const std::string& text);
    bool OpenExactMatch(const std::string& text);

    ui::Template systemMessageVTA = ui::Template::Load("Layouts/Dlc/SystemMessage");
    ui::Template characterMessageVTA = ui::Template::Load("Layouts/Dlc/CharacterMessage");
    ui::Template playerMessageVTA = ui::Template::Load("Layouts/Dlc/PlayerMessage");
    ui::Template playerChoiceVTA = ui::Template::Load("Layouts/Dlc/PlayerChoice");
    ui::Template messageInputVTA = ui::Template::Load("Layouts/Dlc/MessageInput");
    std::shared_ptr<const common::DlcMessageMgrData> dlcMessageMgrData;
    std::shared_ptr<const common::DlcSearchIndexerData> dlcSearchIndexerData;
    std::shared_ptr<const common::TextFileData> textFileData;
    std::shared_ptr<const common::SignData> signData;

    WindowTable<std::shared_ptr<MessageRecord>> messageRecord;
    std::map<std::string, Bubbles, std::less<>> MessageElementDic;
    bool isSoundPending = false;

    /// Cancelling a window's scope cuts its delays short.
    std::map<std::string, engine::Scope, std::less<>> delays;
    WindowTable<bool> WindowKeyIsDeadDic;

    std::map<std::string, OpenInput, std::less<>> inputs;
    ui::TextField listeningTextField;
    engine::Event<const std::string&> DoFinishInputSearch;
    std::vector<std::string> windowKeyCameFromSearch;
};

}  // namespace dlc
