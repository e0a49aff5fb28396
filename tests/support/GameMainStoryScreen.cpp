/*
 * Reads and operates the main story's screen on behalf of Game. State comes from the story's
 * manager singletons, so a story scene has to be running, and actions become clicks and keys
 * through Game. The desktop acts directly on the choice window, while the phone first raises its
 * tab with Lift and confirms choices and text with the send button.
 */
#include <cmath>

#include "engine/Json.h"
#include "story/managers/AudioMgr.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/GameMgr.h"
#include "story/managers/PlayerInteractMgr.h"
#include "story/managers/PlayerResMgr.h"
#include "story/screen/MainUI.h"
#include "support/GameScreen.h"
#include "ui/Controls.h"

namespace support {
namespace {

using common::PlatformTool::IsPhone;

/// A little longer than the phone's tab takes to rise.
constexpr TimeSpan LiftTime = 450ms;

// Holds no data; the switches are read from the manager at the moment of writing.
struct Switches {
    void Fields(engine::JsonWriter& field) const {
        const auto& devices = *story::PlayerInteractMgr::instance;
        field("HRM", devices.HRMIsOpen());
        field("EOG", devices.EOGIsOpen());
        field("EH", devices.EHIsOpen());
        field("RADIO", devices.RadioIsOpen());
    }
};

ui::Element Choices() {
    return story::MainUI::instance->PlayerChoiceWindow;
}

bool TabTakesText(const Game& game) {
    const auto field = game.Window().Root().TryFind<ui::TextField>("TabMessage");
    return field && !field.ReadOnly();
}

bool EndsAtTheScreensFoot(const Game& game, std::string_view name) {
    const ui::Rect place = game.Find(name).WorldRect();
    // The tolerance absorbs float rounding in the layout: y 900 and height 180 meet a height of
    // 1080.
    return std::abs(place.y + place.height - game.Window().Root().ResolvedHeight()) < 0.01f;
}

/// Taps a control of the phone's tab that brings `area` into view, unless it is there.
void Lift(Game& game, std::string_view area, std::string_view control) {
    // "Down" at the foot means that the tab is raised, "Tab" at the foot that it rests lowered;
    // while it moves, neither holds.
    const auto isUp = [&] { return EndsAtTheScreensFoot(game, "Down"); };
    // A tab that is moving takes no taps.
    game.RunUntil([&] { return isUp() || EndsAtTheScreensFoot(game, "Tab"); }, LiftTime);
    // A raised tab may be showing another area, and then the control still has to be tapped.
    if (isUp() && game.Find(area).IsShown()) return;
    game.Click(control);
    game.RunUntil(isUp, LiftTime);
    game.Frames(2);
}

class MainStory final : public GameScreen {
public:
    bool IsLoaded() const override { return story::GameMgr::IsLoadOver(); }

    std::map<std::string, ChatView> Windows(const Game& game) const override {
        ChatView chat = ReadChat(story::MainUI::instance->MessageWindow, Choices());
        // On the phone the text goes into the tab's own field, so this replaces what ReadChat
        // found in the choice window.
        if (IsPhone()) chat.input = TabTakesText(game);
        return {{"", std::move(chat)}};
    }

    Variables PersistentVariables() const override {
        return ReadVariables(story::FlowchartMgr::instance->VariableDicTable());
    }

    std::pair<std::string, float> Music() const override {
        const auto& audio = *story::AudioMgr::instance;
        return {audio.NowBGMusicId(), audio.BackgroundMusic().Volume()};
    }

    void WriteOwnState(engine::JsonWriter& field) const override {
        const auto& resources = *story::PlayerResMgr::instance;
        field("o2", resources.O2Percent());
        field("h2o", resources.H2OPercent());
        field("energy", resources.ENGRealPercent());
        field("switches", Switches{});
    }

    void Choose(Game& game, std::string_view text) const override {
        const ui::Element option = FindOption(Choices(), text);
        if (IsPhone()) Lift(game, "Choice", "TabMessage");
        game.Click(option);
        // On the phone, tapping an option does not send it yet.
        if (IsPhone()) game.Click("TabSendBtn");
    }

    void Type(Game& game, std::string_view text) const override {
        if (!IsPhone()) return TypeAndSubmit(game, Choices().TryFind<ui::TextField>(), text);

        // Checked before Lift, so a refused call leaves the tab where it was.
        if (!TabTakesText(game)) throw ImpossibleAction("no input is open");
        Lift(game, "Choice", "TabMessage");
        // Needed even after Lift, which taps nothing when the tab is already up; the keys go to
        // the field clicked here.
        game.Click("TabMessage");
        game.Hands().Type(text);
        game.Click("TabSendBtn");
    }

    void PressSwitch(Game& game, std::string_view name) const override {
        if (IsPhone()) Lift(game, "Buttons", "PlusToggleBtn");
        // "HRM" becomes "HRMBtn" on both platforms; only the way to reach it differs.
        game.Click(fmt::format("{}Btn", name));
    }
};

}  // namespace

const GameScreen& MainStoryScreen() {
    // One instance can serve every Game, as the class has no fields.
    static const MainStory screen;
    return screen;
}

}  // namespace support
