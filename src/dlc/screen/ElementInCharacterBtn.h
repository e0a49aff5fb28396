#pragma once

#include "ui/Controls.h"

namespace dlc {

/// A window's button in the character list, with its two badges: unread messages, and something to act on.
struct ElementInCharacterBtn {
    ElementInCharacterBtn() = default;
    /// Takes the parts of a fresh copy of the button's template.
    ElementInCharacterBtn(const ui::Element& button, bool isTextFile);

    void SetName(std::string_view name) const { NameLabel.SetText(name); }
    void Colour(bool isShown, bool isPinned) const;

    void CountUnread();
    /// The interaction badge gives way to the unread one.
    void ShowInteractionUnlessUnread() const;
    void ClearBadges();
    void RestoreBadges(int unreadCount, bool showsInteraction);

    ui::Element CharacterBtnParent;
    ui::Element MessageReminder;
    ui::Label MessageReminderLabel;
    ui::Element InteractReminder;
    int UnreadMessageCount = 0;
    ui::Label LastMessageLabel;
    ui::Label NameLabel;
    /// The window is a document, and has no interaction area.
    bool isTextFile = false;

private:
    void ShowUnread(int count);
};

}  // namespace dlc
