// The setting panel of a character or of the player, and the player's avatar.

#include "common/AssetLoader.h"
#include "common/TypedText.h"
#include "dlc/managers/DlcMessageMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "engine/Services.h"
#include "ui/FileDialog.h"

namespace dlc {
namespace {

constexpr std::string_view NoSign = "暂无";  // "none yet"

}  // namespace

// Needs the elements from `BindVEs`. The handlers read `nowCharacterSettingKey` when they run, so
// one binding serves whichever character the panel shows. They also hold a reference to the
// message manager, which must outlive them.
void MainDlcUI::InitCharacterSettingWindow() {
    auto& messages = *DlcMessageMgr::instance;

    BindEditing(NoteBtn, NoteTextField, [this, &messages](std::string note) {
        messages.CharacterNoteDic[nowCharacterSettingKey] = std::move(note);
        messages.UpdateCharacterNameLabelAndBtnName(nowCharacterSettingKey, /*isPlayer=*/false);
    });
    BindEditing(NameBtn, NameTextField, [this, &messages](std::string name) {
        messages.PlayerName = std::move(name);
        messages.UpdateCharacterNameLabelAndBtnName(nowCharacterSettingKey, /*isPlayer=*/true);
    });
    BindEditing(SignBtn, SignTextField, [this, &messages](std::string sign) {
        messages.PlayerSign = std::move(sign);
        messages.UpdateCharacterNameLabelAndBtnName(nowCharacterSettingKey, /*isPlayer=*/true);
    });

    AvatarBtn.OnClick(*this, [this] { ChooseAvatar(); });
    TopBtn.OnClick(*this, [this] {
        RiseToCharacterBtnTop(nowCharacterSettingKey);
        // Comes after the pinning, since it reads the list that the line before changes.
        ShowPinButtons();
    });
    CancelTopBtn.OnClick(*this, [this] {
        CancelCharacterBtnTop(nowCharacterSettingKey);
        ShowPinButtons();
    });
    SendBtn.OnClick(*this, [this] {
        // The chat is opened first, while the key still names the character; it is empty once the
        // panel is closed.
        PcDlcUI().OnCharacterBtnClicked(nowCharacterSettingKey, /*isTextFile=*/false);
        PcDlcUI().OnQuitBtnMaskClick();
    });
}

// The field can take focus only after a click on its edit button. Losing focus is the one point at
// which the text is stored, so every way of ending an edit leads through the same handler.
void MainDlcUI::BindEditing(const ui::Button& edit, const ui::TextField& field,
                            std::function<void(std::string)> store) {
    edit.OnClick(*this, [field] {
        field.SetFocusable(true);
        field.Focus();
    });
    field.OnFocusOut(*this, [field, store = std::move(store)] {
        field.SetFocusable(false);
        store(field.Value());
    });
}

void MainDlcUI::OnUpdate() {
    if (common::EnterWentDown()) FinishEditing();
}

void MainDlcUI::OnFocus(bool focused) {
    if (!focused) FinishEditing();
}

void MainDlcUI::FinishEditing() const {
    // The blur makes the field being edited run its focus-out handler, which stores the text.
    for (const ui::TextField& field : {NoteTextField, NameTextField, SignTextField}) field.Blur();
}

void MainDlcUI::OpenCharacterSetting(const std::string& characterKey, bool isPlayer) {
    const auto& messages = *DlcMessageMgr::instance;
    // Set before `ShowPinButtons`, which looks up the pin state of this key.
    nowCharacterSettingKey = characterKey;

    NoteTextField.SetDisplayed(!isPlayer);
    NoteBtn.SetDisplayed(!isPlayer);
    for (const ui::Button& playersOwn : {NameBtn, AvatarBtn, SignBtn}) playersOwn.SetDisplayed(isPlayer);

    if (isPlayer) {
        // Filling a field in is not an edit, so no change event is raised.
        NameTextField.SetValueWithoutNotify(messages.PlayerName);
        SignTextField.SetValueWithoutNotify(messages.PlayerSign);
        CharacterSettingAvatar.SetBackgroundImage(PlayerAvatar);
    } else {
        // Null when no sign was authored; the placeholder is shown then.
        const std::string* sign = messages.AuthoredSign(characterKey);
        NoteTextField.SetValueWithoutNotify(messages.NoteOn(characterKey));
        // A character's window key doubles as the name on display.
        NameTextField.SetValueWithoutNotify(characterKey);
        SignTextField.SetValueWithoutNotify(sign ? std::string_view{*sign} : NoSign);
        CharacterSettingAvatar.SetBackgroundImage(messages.AuthoredAvatar(characterKey));
    }
    ShowPinButtons();
    CharacterSettingPanel.Show();
}

// Exactly one of the two buttons is displayed, depending on whether the key is pinned.
void MainDlcUI::ShowPinButtons() const {
    TopBtn.SetDisplayed(!IsPinned(nowCharacterSettingKey));
    CancelTopBtn.SetDisplayed(IsPinned(nowCharacterSettingKey));
}

void MainDlcUI::ChooseAvatar() {
    const ui::OpenFileRequest request{
        .title = "Select Avatar Picture",
        .directory = "",
        .filters = {{"Image Files", {"png", "jpg", "jpeg", "exr"}}, {"All Files", {"*"}}},
    };
    // The answer may come after this component is gone. The handle is then empty and the choice is
    // dropped, where a plain `this` would dangle.
    engine::Service<ui::FileDialog>().Open(request, [self = engine::Handle{this}](std::vector<std::string> paths) {
        if (self) self->Spawn(self->TakeChosenAvatar(std::move(paths)));
    });
}

// By value, so that the coroutine owns the paths while it is suspended.
Task<> MainDlcUI::TakeChosenAvatar(std::vector<std::string> paths) {
    if (paths.empty()) {
        engine::Log("未选择头像文件");  // no file was chosen
        co_return;
    }
    const ui::SpritePtr avatar = co_await common::AssetLoader::GetOneMaxSpriteFromPathAsync(paths.front());
    if (!avatar) {
        engine::Log("选择图片文件有误");  // the file is no picture
        co_return;
    }
    // Reached only with a decoded picture; a cancelled dialog or a bad file leaves the present
    // avatar alone.
    DlcMessageMgr::instance->UpdatePlayerAvatar(avatar);
}

Task<> MainDlcUI::LoadPlayerAvatar() {
    // The authored avatar stands in when there is no readable file. Nothing is awaited here, so
    // the picture is set by the time the task completes.
    PlayerAvatar = avatarFile.Load(DlcMessageMgr::instance->AuthoredAvatar(PlayerKey));
    co_return;
}

}  // namespace dlc
