/*
 * Shares one text field and one send button between story captions, a preview of the picked
 * option, and typed input. Two stored callbacks decide what a click on send does: one confirms the
 * picked option, the other receives typed text. A typed request is open exactly while its handler
 * is set, and OnTextChanged and OnClearAllOption both depend on that.
 */
#include "story/screen/phone/InputTab.h"

#include "common/StrHelper.h"
#include "story/screen/phone/TutorialHighlights.h"

namespace story {
namespace {

constexpr std::string_view TypingCaption = "对方正在输入……";
constexpr std::string_view BusyCaption = "对方正忙……";
constexpr std::string_view BlankCaption = " ";
// Half a blink: the cursor is dark for 550 ms and then lit for as long.
constexpr TimeSpan BlinkTime = 550ms;

}  // namespace

// The scope is the last member, so it is destroyed before the elements and callbacks that its
// handlers use.
InputTab::InputTab(const engine::Scope& owner, const ui::Element& root, TabColors colors,
                   TutorialHighlights& highlights)
    : colors(colors),
      highlights(highlights),
      tabMessage(root.Find<ui::TextField>("TabMessage")),
      inputFlashCursorVE(root.Find("InputFlashCursor")),
      tabSendBtn(root.Find<ui::Button>("TabSendBtn")),
      plusToggleBtn(root.Find("PlusToggleBtn")),
      warningPanel(root.Find("WarningPanel")),
      scope(&owner) {
    tabSendBtn.OnClick(scope, [this] { SendChosenOption(); });
    // Both send handlers run on each click, and each returns at once when nothing of its kind is
    // pending.
    tabSendBtn.OnClick(scope, [this] { SendTypedText(); });
    tabMessage.OnChange(scope, [this](const std::string& text) { OnTextChanged(text); });
    // The drawn cursor gives way once the player presses the field; emptying the text brings it
    // back.
    tabMessage.OnPointerDown(scope, [this](const auto&) {
        if (IsRequiringPlayerInput()) ToggleTabMessageFlashCursor(false);
    });
    InitLoopFlashCursorAni();
}

// The end of typing changes nothing here, and the caption stays until another event replaces it.
void InputTab::OnTogglePointsAni(bool isTyping) {
    if (!isTyping) return;
    ShowCaption(TypingCaption);
    ToggleTabMessageFlashCursor(false);
}

void InputTab::OnEnterWaitTime() {
    ShowCaption(BusyCaption);
    ToggleTabMessageFlashCursor(false);
}

void InputTab::OnEnterInvisibleChoice() {
    ShowCaption(BlankCaption);
}

void InputTab::OnPlayerChoiceAdded(const ui::Button& btn, std::function<void()> onConfirm) {
    ShowCaption(BlankCaption);
    ToggleTabMessageFlashCursor(true);
    allChoiceBtn.push_back(btn);
    // The button keeps its own copy of the action, so the player can switch between options any
    // number of times before sending.
    btn.OnClick(scope, [this, btn, onConfirm = std::move(onConfirm)] { UpdateNowChoosingChoice(btn, onConfirm); });
}

void InputTab::OnClearAllOption() {
    // Dropped even while typed input is open, so that a removed option can't be confirmed. The
    // field and the send button are then left alone, as they belong to the typed request.
    nowConfirmChoiceToDo = nullptr;
    allChoiceBtn.clear();
    if (IsRequiringPlayerInput()) return;
    ToggleTabSendBtnShow(false);
    ShowCaption(BlankCaption);
}

void InputTab::UpdateNowChoosingChoice(const ui::Button& newChoseBtn, std::function<void()> onConfirm) {
    SetTabMessageStr(newChoseBtn.Text(), colors.choiceMsgColor);
    ToggleTabMessageFlashCursor(false);
    for (const ui::Button& btn : allChoiceBtn) {
        btn.SetBackgroundColor(btn == newChoseBtn ? colors.choiceChoseBGColor : colors.choiceNotChoseBGColor);
    }
    ToggleTabSendBtnShow(true);
    // Replaces the action of an option picked earlier, so only the latest pick is sent.
    nowConfirmChoiceToDo = std::move(onConfirm);
}

void InputTab::RequireInput(InputHandler onFinishInput) {
    // Emptied before the handler is stored, so that with no earlier request open OnTextChanged
    // ignores this change.
    SetTabMessageStr("", colors.choiceMsgColor);
    SetEditable(true);
    onSendPlayerInput = std::move(onFinishInput);
}

void InputTab::CancelInput() {
    // Taking the handler out closes the request before the field is emptied. With no request open
    // nothing happens, which leaves a caption or a preview in place.
    if (!std::exchange(onSendPlayerInput, nullptr)) return;
    SetEditable(false);
    tabMessage.SetValue("");
    ToggleTabMessageFlashCursor(false);
    ToggleTabSendBtnShow(false);
}

void InputTab::SetTabMessageStr(std::string_view str, engine::Color textColor) {
    tabMessage.SetValue(str);
    tabMessage.SetTextColor(textColor);
}

void InputTab::ToggleTabSendBtnShow(bool newValue) {
    tabSendBtn.SetDisplayed(newValue);
    plusToggleBtn.SetDisplayed(!newValue);
}

void InputTab::ToggleTabMessageFlashCursor(bool newValue) {
    inputFlashCursorVE.SetDisplayed(newValue);
}

void InputTab::InitLoopFlashCursorAni() {
    scope.Spawn(LoopAni());
}

void InputTab::ShowCaption(std::string_view caption) {
    SetTabMessageStr(caption, colors.systemMsgColor);
}

void InputTab::SetEditable(bool editable) {
    tabMessage.SetReadOnly(!editable);
    tabMessage.SetFocusable(editable);
}

void InputTab::OnTextChanged(const std::string& text) {
    // Captions and previews change the field too, and must not move the cursor or the buttons.
    if (!IsRequiringPlayerInput()) return;
    ToggleTabMessageFlashCursor(text.empty());
    ToggleTabSendBtnShow(!text.empty());
}

void InputTab::SendChosenOption() {
    // A copy: confirming clears the options, and this action with them.
    const auto confirm = nowConfirmChoiceToDo;
    if (!confirm) return;
    highlights.OnChoiceSent();
    confirm();
}

void InputTab::SendTypedText() {
    if (!IsRequiringPlayerInput()) return;
    const std::string text = tabMessage.Value();
    // Refused text leaves the request open and the field as it is, so the player can edit it and
    // send again.
    if (std::string masked; common::StrHelper::CheckStrSensitive(text, masked)) return warningPanel.Show();

    // Close this request first: the receiver may ask again at once.
    const InputHandler receiver = onSendPlayerInput;
    CancelInput();
    receiver(text);
}

Task<> InputTab::LoopAni() {
    // Changes only the opacity, so it can run on while ToggleTabMessageFlashCursor hides or shows
    // the cursor.
    for (bool lit = false; inputFlashCursorVE; lit = !lit) {
        inputFlashCursorVE.SetOpacity(lit ? 1 : 0);
        co_await engine::Delay(BlinkTime);
    }
}

}  // namespace story
