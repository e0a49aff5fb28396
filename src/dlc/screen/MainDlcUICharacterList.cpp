// The character list: avatars, previews, badges and pinning.

#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/screen/MainDlcUI.h"

namespace dlc {
namespace {

// The layout's slots are "Avatar1" to "Avatar4". A longer group shows its first four members.
constexpr std::size_t GroupSlots = 4;

void PaintGroup(const ui::Element& slots, const std::vector<std::string>& members) {
    if (members.size() < GroupSlots) {
        engine::LogError("GroupCharacterData组内成员数量不能小于3！");  // the group is too small
        return;
    }
    const auto& messages = *DlcMessageMgr::instance;
    for (std::size_t i = 0; i < GroupSlots; ++i) {
        // The player is a group's last member.
        const auto avatar =
            members[i] == members.back() ? messages.PlayerAvatar() : messages.AuthoredAvatar(members[i]);
        slots.Find(fmt::format("Avatar{}", i + 1)).SetBackgroundImage(avatar);
    }
}

}  // namespace

void MainDlcUI::PaintAvatars(const std::string& windowKey, const ElementInCharacterBtn& button) const {
    const ui::Element single = button.CharacterBtnParent.Find("Avatar");
    const ui::Element slots = button.CharacterBtnParent.Find("GroupAvatarParent");
    // A window counts as a group when its key is some group's `groupWindowKey`; otherwise the end
    // iterator selects the single picture.
    const auto group = std::ranges::find(GroupInfos(), windowKey, &common::GroupInfo::groupWindowKey);
    const bool isGroup = group != GroupInfos().end();

    single.SetDisplayed(!isGroup);
    slots.SetDisplayed(isGroup);
    if (isGroup) {
        PaintGroup(slots, group->memberWindowKeys);
    } else {
        single.SetBackgroundImage(windowKey == PlayerKey ? PlayerAvatar
                                                         : DlcMessageMgr::instance->AuthoredAvatar(windowKey));
    }
}

void MainDlcUI::ColourCharacterBtns() const {
    const auto& shownKey = DlcGameMgr::instance->NowKey;
    for (const auto& [windowKey, button] : ElementInCharacterBtns) {
        // Goes by the raised buttons and not by `TopWindowKeys`: a key just taken from a save has
        // no pinned colour until its button is raised.
        button.Colour(windowKey == shownKey, std::ranges::count(TopCharacterBtns, button.CharacterBtnParent) > 0);
    }
}

void MainDlcUI::UpdateLastMessageLabel(const std::string& windowKey, std::string text) {
    // Laying a text out takes time, and of a catch-up's many previews only the last is ever seen.
    if (pendingPreviews.empty()) Defer([this] { ShowPreviews(); });
    // Stored after the emptiness test above, so one batch defers one call. Three texts for one
    // window leave a single entry, the last.
    pendingPreviews[windowKey] = std::move(text);
}

void MainDlcUI::ShowPreviews() {
    // The map is emptied before the labels are set, so that the next preview finds it empty and
    // defers a new call.
    for (const auto& [windowKey, text] : std::exchange(pendingPreviews, {})) {
        if (const auto* button = ElementInCharacterBtns.Find(windowKey)) button->LastMessageLabel.SetText(text);
    }
}

ElementInCharacterBtn* MainDlcUI::ButtonToMark(const std::string& windowKey) {
    ElementInCharacterBtn* button = ElementInCharacterBtns.Find(windowKey);
    // Null has two meanings for the callers, no button or the shown window, and in both they do
    // nothing.
    if (!button || DlcGameMgr::instance->NowKey != windowKey) return button;
    button->ClearBadges();
    button->MessageReminderLabel.SetText("");
    return nullptr;
}

void MainDlcUI::MarkUnread(const std::string& windowKey) {
    if (auto* button = ButtonToMark(windowKey)) button->CountUnread();
}

void MainDlcUI::MarkOptions(const std::string& windowKey) {
    if (const auto* button = ButtonToMark(windowKey)) button->ShowInteractionUnlessUnread();
}

void MainDlcUI::MarkDocument(const std::string& windowKey) {
    if (const auto* button = ButtonToMark(windowKey)) button->InteractReminder.Show();
}

bool MainDlcUI::IsPinned(std::string_view windowKey) const {
    // Looks at the keys, so it can be true for a window whose button does not exist yet.
    return std::ranges::count(TopWindowKeys, windowKey) > 0;
}

void MainDlcUI::RiseToCharacterBtnTop(const std::string& windowKey) {
    const auto* button = ElementInCharacterBtns.Find(windowKey);
    // A button raised before keeps its place, and its element is not listed twice.
    if (!button || std::ranges::count(TopCharacterBtns, button->CharacterBtnParent) > 0) return;

    // The newest pin goes on top: A, then B, gives B above A. Raising the saved keys in their
    // order therefore rebuilds the same list.
    button->CharacterBtnParent.MoveToFirst();
    TopCharacterBtns.push_back(button->CharacterBtnParent);
    // A key from a save, or the default one, is listed before its button is raised and must not be
    // added again.
    if (!IsPinned(windowKey)) TopWindowKeys.push_back(windowKey);
    ColourCharacterBtns();
}

// The key is taken by value so that it stays intact even if the caller passes an element of
// `TopWindowKeys`, which is erased from here.
void MainDlcUI::CancelCharacterBtnTop(std::string windowKey) {
    const auto* button = ElementInCharacterBtns.Find(windowKey);
    // Nothing erased means that the button was not raised; its key then stays listed.
    if (!button || std::erase(TopCharacterBtns, button->CharacterBtnParent) == 0) return;

    button->CharacterBtnParent.MoveToLast();
    std::erase(TopWindowKeys, windowKey);
    ColourCharacterBtns();
}

void MainDlcUI::RestoreTopWindowKeys(std::vector<std::string> saved) {
    // Loops over a copy, because each call may erase from the list itself.
    for (const std::string& windowKey : std::vector{TopWindowKeys}) CancelCharacterBtnTop(windowKey);
    // Also drops keys that the loop left behind for want of a raised button.
    TopWindowKeys = std::move(saved);
}

}  // namespace dlc
