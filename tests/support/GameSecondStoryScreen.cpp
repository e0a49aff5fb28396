/*
 * Reads and works the second story's scene through its singletons, and keeps no state of its own,
 * so one constant object is enough. The overrides other than IsLoaded use an instance directly, so
 * the scene must have created it before they are called. Player actions become clicks and typing
 * on the scene's own controls, by way of the shared helpers.
 */
#include "dlc/managers/DlcAudioMgr.h"
#include "dlc/managers/DlcFlowchartMgr.h"
#include "dlc/managers/DlcGameMgr.h"
#include "dlc/screen/MainDlcUI.h"
#include "support/GameScreen.h"

namespace support {
namespace {

using dlc::MainDlcUI;

class SecondStory final : public GameScreen {
public:
    // Until the manager exists the scene counts as not loaded.
    bool IsLoaded() const override { return dlc::DlcGameMgr::instance && dlc::DlcGameMgr::instance->GameLoadOver(); }

    std::map<std::string, ChatView> Windows(const Game&) const override {
        const auto& screen = *MainDlcUI::instance;
        std::map<std::string, ChatView> windows;
        for (const auto& [key, button] : screen.ElementInCharacterBtns) {
            const auto history = dlc::ViewOf(screen.MessageWindows, key).As<ui::MessageList>();
            // This assignment replaces the whole entry, so the fields below have to be set after
            // it.
            ChatView& chat = windows[key] = ReadChat(history, dlc::ViewOf(screen.PlayerInteractWindows, key));
            chat.unread = button.UnreadMessageCount;
            chat.interact = button.InteractReminder.Displayed();
            chat.pinned = screen.IsPinned(key);
            chat.document = button.isTextFile || !history;
        }
        return windows;
    }

    Variables PersistentVariables() const override {
        return ReadVariables(dlc::DlcFlowchartMgr::instance->Variables());
    }

    std::pair<std::string, float> Music() const override {
        const auto& audio = *dlc::DlcAudioMgr::instance;
        return {audio.NowBGMusicId(), audio.BackgroundMusic().Volume()};
    }

    void Choose(Game& game, std::string_view text) const override {
        // Looks only in NowPlayerChoiceWindow, whereas Windows reads the window of each chat, so
        // an option listed there may be refused here.
        game.Click(FindOption(MainDlcUI::instance->NowPlayerChoiceWindow, text));
    }

    void Type(Game& game, std::string_view text) const override {
        TypeAndSubmit(game, MainDlcUI::instance->NowPlayerInteractWindow.TryFind<ui::TextField>(), text);
    }

    void ShowWindow(Game& game, std::string_view key) const override {
        const auto* button = MainDlcUI::instance->ElementInCharacterBtns.Find(key);
        // An unknown key ends the action here, before anything is clicked.
        if (!button) throw ImpossibleAction(fmt::format("there is no chat \"{}\"", key));
        game.Click(button->CharacterBtnParent.Find("CharacterBtn"));
    }

    void Search(Game& game, std::string_view text) const override {
        TypeAndSubmit(game, MainDlcUI::instance->SearchInputField, text);
    }
};

}  // namespace

const GameScreen& SecondStoryScreen() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const SecondStory screen;
    return screen;
}

}  // namespace support
