// Making each chat window's views, and switching between them.

#include "dlc/managers/DlcAudioMgr.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/screen/MainDlcUI.h"

namespace dlc {

// A key that already has a view is refused, as making it again would put an empty chat in place of
// the one in use. Both new views join their bars hidden, and stay so until OnCharacterBtnClicked
// shows them.
void PCDlcUIController::CreateNewWindowUI(const std::string& windowKey, bool isTextFile) {
    MainDlcUI& screen = *dlcUIMgr;
    if (ViewOf(screen.MessageWindows, windowKey)) {
        engine::LogWarning("{}的UI窗口已经存在, 请勿重复创建!", windowKey);  // the window exists already
        return;
    }

    const auto chat = screen.characterMessageWindowVTA.Instantiate().Find<ui::MessageList>();
    chat.Hide();
    screen.MessageBar.Add(chat);
    // The two tables start with the same view. ReplaceMessageView later changes only
    // MessageWindows, so chats still knows which view to bring back when a document closes.
    screen.MessageWindows[windowKey] = chats[windowKey] = chat;

    const ui::Element interaction = screen.playerInteractWindowVTA.Instantiate().Find("PlayerInteractWindow");
    interaction.Hide();
    screen.PlayerInteractBar.Add(interaction);
    screen.PlayerInteractWindows[windowKey] = interaction;
    screen.PlayerChoiceWindows[windowKey] = interaction.Find<ui::ScrollView>("PlayerChoiceWindow");

    CreateCharacterBtn(windowKey, isTextFile);
}

void PCDlcUIController::CreateCharacterBtn(const std::string& windowKey, bool isTextFile) {
    MainDlcUI& screen = *dlcUIMgr;
    ElementInCharacterBtn& button = screen.ElementInCharacterBtns[windowKey];
    button = {screen.characterBtnVTA.Instantiate(), isTextFile};
    button.SetName(DlcMessageMgr::instance->NameOf(windowKey));
    screen.CharacterBtnWindow.Add(button.CharacterBtnParent);
    screen.PaintAvatars(windowKey, button);

    // The key is captured by copy, because windowKey is a reference that may be gone by the time
    // of a click.
    button.CharacterBtnParent.Find<ui::Button>("CharacterBtn").OnClick(*this, [this, windowKey, isTextFile] {
        DlcAudioMgr::instance->PlayBtnClickSound();
        OnCharacterBtnClicked(windowKey, isTextFile);
    });
    if (screen.IsPinned(windowKey)) screen.RiseToCharacterBtnTop(windowKey);
}

// Reads chats and not MessageWindows, so the caller gets the chat even while a document covers it.
// A window made here counts as one that takes answers, not as a text file.
ui::MessageList PCDlcUIController::GetCharacterMessageWindow(const std::string& windowKey) {
    if (!ViewOf(chats, windowKey)) {
        CreateNewWindowUI(windowKey, /*isTextFile=*/false);
        engine::LogWarning("没有找到{}的UI窗口, 并已经为你动态创建了UI窗口!", windowKey);  // it was made just now
    }
    return ViewOf(chats, windowKey);
}

void PCDlcUIController::ShowDocument(const std::string& windowKey, const ui::ScrollView& document) {
    const MainDlcUI& screen = *dlcUIMgr;
    // Called only to make the window if it is missing. Otherwise the document would be the key's
    // first view, and CreateNewWindowUI would later refuse to make the chat and the button.
    GetCharacterMessageWindow(windowKey);

    screen.MessageBar.Add(document);
    document.SetWidth(ui::Percent(100));
    document.SetHeight(ui::Percent(100));
    document.SetFontSize(screen.MsgFontSize);
    document.SetWheelScrolls(false);
    ReplaceMessageView(windowKey, document);
}

void PCDlcUIController::CloseDocument(const std::string& windowKey) {
    if (const ui::MessageList chat = ViewOf(chats, windowKey)) ReplaceMessageView(windowKey, chat);
}

void PCDlcUIController::ReplaceMessageView(const std::string& windowKey, const ui::ScrollView& view) {
    MainDlcUI& screen = *dlcUIMgr;
    const ui::ScrollView old = std::exchange(screen.MessageWindows[windowKey], view);
    // Putting a view in its own place must stop here, since the steps below would hide the view
    // they had just shown.
    if (old == view) return;

    // NowKey is empty while no window is shown, so the new view then stays hidden until its button
    // is clicked.
    const bool isShown = DlcGameMgr::instance->NowKey == windowKey;
    if (isShown) screen.NowMessageWindow = view;
    view.SetDisplayed(isShown);
    view.VerticalScroller().SetVisible(isShown && screen.MouseInMessageBar);
    old.Hide();
    // A chat is only hidden, because it comes back later. A document is taken out of the bar:
    // going from chat to document A to document B hides the chat and removes A.
    if (old != ViewOf(chats, windowKey)) old.Remove();
}

void PCDlcUIController::OnCharacterBtnClicked(const std::string& windowKey, bool isTextFile) {
    MainDlcUI& screen = *dlcUIMgr;
    ElementInCharacterBtn* button = screen.ElementInCharacterBtns.Find(windowKey);
    if (!button) return;

    // Comes after the check for an unknown key, which leaves the shown window alone, and before
    // the lines that set NowKey and the current views, since it empties them all. Clicking the
    // shown window's own button hides it and shows it again.
    HideShownWindow();
    DlcGameMgr::instance->NowKey = windowKey;
    screen.NowMessageWindow = ViewOf(screen.MessageWindows, windowKey);
    screen.NowPlayerChoiceWindow = ViewOf(screen.PlayerChoiceWindows, windowKey);
    screen.NowPlayerInteractWindow = ViewOf(screen.PlayerInteractWindows, windowKey);

    // Either flag is enough to make the window a text file, which hides the whole answer bar.
    const bool takesAnswers = !isTextFile && !button->isTextFile;
    screen.NowMessageWindow.Show();
    screen.PlayerInteractBar.SetDisplayed(takesAnswers);
    screen.NowPlayerInteractWindow.SetDisplayed(takesAnswers);
    screen.RightMask.Hide();
    screen.FuzzySearchDetail.Hide();

    screen.ColourCharacterBtns();
    button->ClearBadges();
}

void PCDlcUIController::ResetNowCharacterBtn() {
    MainDlcUI& screen = *dlcUIMgr;
    if (!DlcGameMgr::instance->NowKey) return;

    HideShownWindow();
    screen.FuzzySearchDetail.Hide();
    screen.RightMask.Show();
    screen.ColourCharacterBtns();
}

void PCDlcUIController::HideShownWindow() {
    MainDlcUI& screen = *dlcUIMgr;
    DlcGameMgr::instance->NowKey.reset();
    std::exchange(screen.NowMessageWindow, {}).Hide();
    std::exchange(screen.NowPlayerInteractWindow, {}).Hide();
    // Needs no hiding of its own, as it lies inside the interaction view hidden above.
    screen.NowPlayerChoiceWindow = {};
}

void PCDlcUIController::OnQuitBtnMaskClick() {
    dlcUIMgr->CharacterSettingPanel.Hide();
    dlcUIMgr->nowCharacterSettingKey.clear();
}

}  // namespace dlc
