#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Scope.h"
#include "story/screen/phone/TabColors.h"
#include "ui/Controls.h"

namespace story {

class TutorialHighlights;

/// The field and the send button at the foot of the phone's chat. The field tells what the heroine is doing,
/// previews the option that the player has picked, or takes typed text.
class InputTab {
public:
    using InputHandler = std::function<void(const std::string&)>;

    InputTab(const engine::Scope& owner, const ui::Element& root, TabColors colors, TutorialHighlights& highlights);

    // What the story is doing.
    void OnTogglePointsAni(bool isTyping);
    void OnEnterWaitTime();
    void OnEnterInvisibleChoice();
    void OnPlayerChoiceAdded(const ui::Button& btn, std::function<void()> onConfirm);
    void OnClearAllOption();

    /// Previews an option: the send button will confirm it.
    void UpdateNowChoosingChoice(const ui::Button& newChoseBtn, std::function<void()> onConfirm);

    void RequireInput(InputHandler onFinishInput);
    void CancelInput();
    bool IsRequiringPlayerInput() const { return onSendPlayerInput != nullptr; }

    void SetTabMessageStr(std::string_view str, engine::Color textColor);
    /// The send button and the plus button take turns.
    void ToggleTabSendBtnShow(bool newValue);
    void ToggleTabMessageFlashCursor(bool newValue);
    void InitLoopFlashCursorAni();

private:
    void ShowCaption(std::string_view caption);
    void SetEditable(bool editable);
    void OnTextChanged(const std::string& text);
    void SendChosenOption();
    void SendTypedText();
    Task<> LoopAni();

    const TabColors colors;
    TutorialHighlights& highlights;
    const ui::TextField tabMessage;
    const ui::Element inputFlashCursorVE;
    const ui::Button tabSendBtn;
    const ui::Element plusToggleBtn;
    const ui::Element warningPanel;

    std::vector<ui::Button> allChoiceBtn;
    std::function<void()> nowConfirmChoiceToDo;
    InputHandler onSendPlayerInput;
    engine::Scope scope;
};

}  // namespace story
