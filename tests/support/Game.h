#pragma once

#include <map>

#include "app/Launch.h"
#include "common/PlatformTool.h"
#include "flowchart/Variable.h"
#include "support/Sandbox.h"
#include "ui/Robot.h"

namespace support {

class GameScreen;
class RecordingAndroidBridge;
class RecordingNotifications;
class RecordingSound;

/// What a game is opened with. By default: the shipped main story, on the desktop.
struct GameSetup {
    /// Adds a resource that hides the shipped one. `path` has its extension.
    GameSetup With(std::string path, std::string content) const;
    /// Adds a flowchart, of the second story when its name starts with "Dlc_".
    GameSetup WithFlowchart(std::string_view name, std::string yaml) const;
    GameSetup On(common::EPlatform device) const;
    GameSetup OnPhone() const { return On(common::EPlatform::Mobile_Android); }
    GameSetup At(DateTime moment) const;

    common::EPlatform platform = common::EPlatform::PC_Windows;
    std::string scene = "GameScene";
    std::optional<common::ELanguage> language = {};
    DateTime now = DefaultStart;
    std::uint64_t seed = 1;
    int displayWidth = 1920;
    int displayHeight = 1080;

    std::map<std::string, std::string> files = {};
    /// Temporary ones when empty.
    engine::Path dataFolder = {};
    engine::Path resourceFolder = {};

    /// Otherwise the test calls `Open` itself, perhaps after it has put files into the data folder.
    bool opensAtOnce = true;
    /// Otherwise the intro runs unseen, so that a test need not sit through it before it clicks.
    bool showsIntro = false;
    /// Otherwise a file counts as flushed at once, which is much quicker.
    bool flushesFiles = false;
    /// Runs at every opening, before the scene: the place to provide a service of the test's own.
    std::function<void(engine::Application&)> prepare = {};
};

/// A main story that begins with this flowchart "1-1", with no string table and no daily inserts.
GameSetup Story(std::string yaml);
/// A second story with no string table. Give it "DlcGameMgrData.yaml" and its flowcharts.
GameSetup DlcStory();

/// A bubble, as the player sees it: no-break spaces are spaces.
struct Bubble {
    std::string source;
    std::string character;
    std::string text;
    std::string image;

    friend bool operator==(const Bubble&, const Bubble&) = default;
};

/// What one chat window holds.
struct ChatView {
    /// The bubbles without the time stamps, oldest first. A picture is "[id]".
    std::vector<std::string> Texts() const;
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }

    std::vector<Bubble> messages;
    std::vector<std::string> options;
    bool input = false;

    // The second story's only.
    int unread = 0;
    bool interact = false;
    bool pinned = false;
    bool document = false;
};

using VariableValue = flowchart::Value;
using Variables = std::map<std::string, VariableValue>;

/// A player could not have done that: the element is hidden, covered or absent.
class ImpossibleAction : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real scenes, managers and layouts, off screen, on a virtual clock, with sound and notifications recorded.
/// It can be closed and opened again over the same files. Only one can be open at a time.
class Game {
public:
    explicit Game(GameSetup setup = {});
    /// Kills it.
    ~Game();

    // Opening and closing.

    /// Starts the game and steps frames until the scene has loaded, for at most 20 s.
    void Open();
    /// Starts it without stepping a frame.
    void Launch();
    /// Closes it as a player does.
    void Quit();
    /// Ends it with no callback and no save.
    void Kill();
    void ReopenAfter(TimeSpan away);
    void KillAndReopenAfter(TimeSpan away);
    bool IsOpen() const { return running != nullptr; }
    bool IsLoaded() const;

    // Time.

    /// One frame of that length.
    void Step(TimeSpan length);
    void Frames(int count = 1);
    /// Hours pass quickly at a low rate. With the game closed or paused, only the clock moves.
    void Run(TimeSpan time, double framesPerSecond = 120);
    /// Answers whether the condition came true within the limit.
    bool RunUntil(const std::function<bool()>& condition, TimeSpan limit = 60s, double framesPerSecond = 120);
    /// Moves the clock with no frame, as while the game is closed or paused.
    void Wait(TimeSpan time) { clock->Advance(time); }
    void Pause();
    void ResumeAfter(TimeSpan away);
    void SetFocus(bool focused);
    DateTime Now() const { return clock->Now(); }

    // What a player does, by real pointer and key events. Each steps the few frames that it needs, and throws
    // `ImpossibleAction` where a player could not do it.

    /// Sends the option with that text in the shown chat.
    void Choose(std::string_view text);
    /// Types into the open input and submits it.
    void Type(std::string_view text);
    /// Clicks the first element of that name that can be reached.
    void Click(std::string_view name);
    void Click(const ui::Element& element);
    void Press(ui::Robot::Key key);
    /// Presses "HRM", "EOG", "EH" or "RADIO"; on the phone, after bringing the switches up.
    void PressSwitch(std::string_view name);
    /// Clicks that chat's button in the second story.
    void ShowWindow(std::string_view key);
    /// Types into the second story's search field and submits it.
    void Search(std::string_view text);

    // What there is to see.

    /// By window key. The main story's one chat has the empty key.
    std::map<std::string, ChatView> Windows() const;
    /// Throws when there is no such window.
    ChatView Chat(const std::string& key = {}) const;
    /// The persistent table.
    support::Variables Variables() const;
    void SaveScreenshot(const engine::Path& file);

    template <class T = ui::Element>
    T Find(std::string_view name) const {
        Window().Settle();  // a new bubble is an element only once it is laid out
        return Window().Root().Find<T>(name);
    }

    // The parts, for whatever else a test needs.

    engine::Application& App() const;
    ui::Window& Window() const;
    ui::Robot Hands() const;
    const GameScreen& Screen() const;
    VirtualClock& Clock() const { return *clock; }
    const engine::Path& DataFolder() const { return setup.dataFolder; }
    const engine::Path& ResourceFolder() const { return setup.resourceFolder; }

    /// The devices outlast a closing of the game, as real ones do.
    RecordingSound& Sound() const { return *sound; }
    RecordingNotifications& Notifications() const { return *notifications; }
    RecordingAndroidBridge& Android() const { return *android; }

private:
    void RequirePlayer() const;
    void ConcealIntro() const;

    TempFolder scratch;
    GameSetup setup;
    std::shared_ptr<VirtualClock> clock;
    std::shared_ptr<RecordingSound> sound;
    std::shared_ptr<RecordingNotifications> notifications;
    std::shared_ptr<RecordingAndroidBridge> android;
    std::unique_ptr<engine::Application> running;
};

}  // namespace support
