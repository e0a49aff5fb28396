#pragma once

#include "ui/Controls.h"
#include "ui/ScrollView.h"

namespace dlc {

/// The named elements of the second story's window, which its controller looks up once.
struct DlcElements {
    /// These hold every window's message view and interaction view.
    ui::Element MessageBar;
    ui::Element PlayerInteractBar;
    ui::Element CharacterBar;
    ui::ScrollView CharacterBtnWindow;
    ui::TextField SearchInputField;
    /// In place of a chat: the first while none is shown, the second after a search that came close.
    ui::Element RightMask;
    ui::Element FuzzySearchDetail;

    /// The setting panel, which is open while it is displayed.
    ui::Element CharacterSettingPanel;
    ui::Element CharacterSettingWindow;
    ui::Button QuitBtnMask;
    ui::TextField NoteTextField;
    ui::Button NoteBtn;
    ui::TextField NameTextField;
    ui::Button NameBtn;
    ui::Element CharacterSettingAvatar;
    ui::Button AvatarBtn;
    ui::TextField SignTextField;
    ui::Button SignBtn;
    ui::Button TopBtn;
    ui::Button CancelTopBtn;
    ui::Button SendBtn;

    /// The picture magnifier.
    ui::Element ImageMask;
    ui::Element MagnifiedImage;

    /// The intro.
    ui::Element FadeInOutParentVE;
    ui::Element StudioLogoVE;
};

}  // namespace dlc
