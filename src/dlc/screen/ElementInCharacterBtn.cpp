/*
 * Drives the colour and the two badges of one button in the character list. The methods that
 * change badges keep the stored count, the badge text and the visible badge in step, and an unread
 * count takes precedence over the interaction badge.
 */
#include "dlc/screen/ElementInCharacterBtn.h"

#include <limits>

namespace dlc {
namespace {

constexpr auto PlainColour = engine::Color::FromRgb(0x2C2C2C);
constexpr auto PinnedColour = engine::Color::FromRgb(0x626262);
constexpr auto ShownColour = engine::Color::FromRgb(0x0066FF);

constexpr int LargestShownCount = 99;

}  // namespace

// Later parts are looked up inside earlier ones, so the members must stay declared in this order.
ElementInCharacterBtn::ElementInCharacterBtn(const ui::Element& button, bool isTextFile)
    : CharacterBtnParent(button.Find("CharacterBtnParent")),
      MessageReminder(CharacterBtnParent.Find("MessageReminder")),
      MessageReminderLabel(MessageReminder.Find<ui::Label>("MessageNumber")),
      InteractReminder(CharacterBtnParent.Find("InteractReminder")),
      LastMessageLabel(CharacterBtnParent.Find<ui::Label>("LastMessageLabel")),
      NameLabel(button.Find<ui::Label>("CharacterBtnName")),
      isTextFile(isTextFile) {}

void ElementInCharacterBtn::Colour(bool isShown, bool isPinned) const {
    const engine::Color resting = isPinned ? PinnedColour : PlainColour;
    CharacterBtnParent.SetBackgroundColor(isShown ? ShownColour : resting);
}

void ElementInCharacterBtn::CountUnread() {
    // Stops at the largest int, since one more would overflow.
    if (UnreadMessageCount < std::numeric_limits<int>::max()) ShowUnread(UnreadMessageCount + 1);
}

void ElementInCharacterBtn::ShowUnread(int count) {
    UnreadMessageCount = count;
    // 99 shows as "99" and 100 as "99+", while the full count stays in the field.
    MessageReminderLabel.SetText(count > LargestShownCount ? "99+" : std::to_string(count));
    MessageReminder.Show();
    InteractReminder.Hide();
}

void ElementInCharacterBtn::ShowInteractionUnlessUnread() const {
    if (!MessageReminder.Displayed()) InteractReminder.Show();
}

void ElementInCharacterBtn::ClearBadges() {
    UnreadMessageCount = 0;
    MessageReminder.Hide();
    InteractReminder.Hide();
}

void ElementInCharacterBtn::RestoreBadges(int unreadCount, bool showsInteraction) {
    if (unreadCount > 0) {
        ShowUnread(unreadCount);
    } else if (showsInteraction) {
        // Drops an old count first, as the unread badge would otherwise remain beside this one.
        ClearBadges();
        InteractReminder.Show();
    }
}

}  // namespace dlc
