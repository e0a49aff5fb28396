// Who speaks in a bubble: names, notes and avatars.

#include "common/TypedText.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/screen/MainDlcUI.h"

namespace dlc {
namespace {

// Works out the name, note and avatar that go with a speaker, and carries later edits onto what is
// already on screen. NameOf builds the label, and DressBubble puts it on one bubble with the
// avatar and the button that opens the character's settings. The two Update methods change the
// shared state first and then refresh the message lists. Labels depend on the character's entry in
// MessageElementDic, where an edit marks how many existing bubbles take the new name.
std::string WithNote(std::string_view characterKey, std::string_view note) {
    return fmt::format("{}({})", characterKey, note);
}

}  // namespace

ui::SpritePtr DlcMessageMgr::AuthoredAvatar(std::string_view characterKey) const {
    const auto& avatars = AvatarWithCharacterKeyList();
    const auto found = std::ranges::find(avatars, characterKey, &common::AvatarWithCharacterKey::characterKey);
    return found == avatars.end() ? nullptr : found->avatar;
}

// The result points into the sign data rather than at a copy, so it must not be kept longer than
// that asset.
const std::string* DlcMessageMgr::AuthoredSign(std::string_view characterKey) const {
    const auto found = std::ranges::find(SignInfos(), characterKey, &common::SignInfo::characterKey);
    return found == SignInfos().end() ? nullptr : &found->sign;
}

ui::SpritePtr DlcMessageMgr::PlayerAvatar() const {
    return MainDlcUI::instance->PlayerAvatar;
}

// A character without a note and one with an empty note give the same result.
std::string DlcMessageMgr::NoteOn(std::string_view characterKey) const {
    const std::string* note = CharacterNoteDic.Find(characterKey);
    return note ? *note : std::string{};
}

std::string DlcMessageMgr::NameOf(const std::string& characterKey) const {
    if (characterKey == PlayerKey) return PlayerName;
    const std::string note = NoteOn(characterKey);
    // A blank note leaves the bare key; key "Ann" with note "boss" becomes "Ann(boss)".
    return common::IsBlank(note) ? characterKey : WithNote(characterKey, note);
}

void DlcMessageMgr::DressBubble(const ui::MessageRow& row, int number, const ui::Element& bubble,
                                engine::Scope& scope) const {
    const bool isPlayer = row.character == PlayerKey;
    // `at` throws when the character has no entry, so a bubble must be counted before it is
    // dressed.
    const Bubbles& bubbles = MessageElementDic.at(row.character);

    // With `relabelled` at 3, bubbles 0 to 2 show the stored label, while number 3 and later ask
    // NameOf.
    bubble.TryFind<ui::Label>("NameLabel").SetText(number < bubbles.relabelled ? bubbles.label : NameOf(row.character));
    if (const auto avatar = isPlayer ? PlayerAvatar() : AuthoredAvatar(row.character)) {
        bubble.Find("Avatar").SetBackgroundImage(avatar);
    }
    // The key is captured by value because the click can come long after `row` is gone.
    bubble.Find<ui::Button>("CharacterSettingBtn").OnClick(scope, [isPlayer, characterKey = row.character] {
        MainDlcUI::instance->OpenCharacterSetting(characterKey, isPlayer);
    });
}

void DlcMessageMgr::RefreshBubbles() const {
    for (const auto& [windowKey, view] : MainDlcUI::instance->MessageWindows) view.As<ui::MessageList>().Refresh();
}

void DlcMessageMgr::UpdateCharacterNameLabelAndBtnName(const std::string& characterKey, bool isPlayer) {
    const std::string label = isPlayer ? PlayerName : WithNote(characterKey, NoteOn(characterKey));

    if (const auto found = MessageElementDic.find(characterKey); found != MessageElementDic.end()) {
        Bubbles& bubbles = found->second;
        // Marks all bubbles counted so far as renamed. This has to precede RefreshBubbles, as
        // DressBubble compares against it.
        bubbles.relabelled = bubbles.count;
        bubbles.label = label;
        RefreshBubbles();
    } else {
        engine::LogWarning("找不到{}对应的角色名称标签列表。", characterKey);  // the character has no bubble yet
    }
    if (const auto* button = MainDlcUI::instance->ElementInCharacterBtns.Find(characterKey)) button->SetName(label);
}

void DlcMessageMgr::UpdatePlayerAvatar(ui::SpritePtr avatar) {
    auto& screen = *MainDlcUI::instance;
    // Stored before the redraw, since DressBubble gets the player's picture from here. A null
    // avatar is stored too, but repaints nothing.
    screen.PlayerAvatar = avatar;
    if (!avatar) return;

    RefreshBubbles();
    for (const auto& [windowKey, button] : screen.ElementInCharacterBtns) screen.PaintAvatars(windowKey, button);
    screen.CharacterSettingAvatar.SetBackgroundImage(avatar);
}

}  // namespace dlc
