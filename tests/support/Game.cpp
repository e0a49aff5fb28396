/*
 * Runs the whole application inside a test, on a clock that moves only through Step and Wait.
 * Launch builds a fresh engine::Application, gives it the test's services and starts the scene;
 * every timed method ends in Step, which advances the clock before the frame. Player actions go
 * through a robot on the window or through the GameScreen that fits the current scene. Clock,
 * recorders and folders belong to Game, so they outlast each application and carry state from one
 * opening to the next.
 */
#include "support/Game.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "platform/LocalStore.h"
#include "support/GameScreen.h"
#include "support/OffScreen.h"
#include "support/RecordingAndroidBridge.h"
#include "support/RecordingNotifications.h"
#include "support/RecordingSound.h"
#include "support/Shipped.h"
#include "support/TestPlatform.h"

namespace support {
namespace {

// Virtual time, not real time. Open returns after it even when the scene has not loaded; IsLoaded
// tells the two cases apart.
constexpr TimeSpan LongestLoad = 20s;
constexpr int FramesBetweenSettling = 10'000;

// Writes as usual but skips the flush.
struct UnflushedDisk final : engine::Disk {
    void Flush(const engine::Path&) override {}
};

/// The store answers in real time. Waiting for it makes every answer arrive in the next frame, on every run.
void WaitForTheStore() {
    // Null when there is no store or it is of another kind; then there is nothing to wait for.
    auto* store = dynamic_cast<platform::LocalStore*>(engine::Services::Current().Find<platform::StoreService>());
    if (store) store->WaitForAnswers();
}

}  // namespace

std::vector<std::string> ChatView::Texts() const {
    std::vector<std::string> texts;
    for (const Bubble& bubble : messages) {
        // A picture is listed by its id even when the bubble has text as well.
        if (bubble.source != "System") texts.push_back(bubble.image.empty() ? bubble.text : "[" + bubble.image + "]");
    }
    return texts;
}

int ChatView::Count(std::string_view text) const {
    // Compares whole bubbles, so "a" does not count "ab".
    return static_cast<int>(std::ranges::count(Texts(), text));
}

// The clock reads `setup`, not the parameter that was moved from. Files are written once the
// folders are settled and before Open, so the first launch finds them.
Game::Game(GameSetup gameSetup)
    : setup(std::move(gameSetup)),
      clock(std::make_shared<VirtualClock>(setup.now)),
      sound(std::make_shared<RecordingSound>()),
      notifications(std::make_shared<RecordingNotifications>()),
      android(std::make_shared<RecordingAndroidBridge>()) {
    if (setup.dataFolder.empty()) setup.dataFolder = scratch / "data";
    if (setup.resourceFolder.empty()) setup.resourceFolder = scratch / "resources";
    for (const auto& [path, content] : setup.files) WriteFile(setup.resourceFolder / path, content);
    if (setup.opensAtOnce) Open();
}

// `running` is the last member and is destroyed first, while the temporary folder and the devices
// still exist.
Game::~Game() = default;

void Game::Open() {
    Launch();
    // RunUntil tests its condition before stepping, so this gives the new scene one frame before
    // it is asked whether it has loaded.
    Frames(1);
    RunUntil([this] { return IsLoaded(); }, LongestLoad);
}

void Game::Launch() {
    // Ends the old application before the new one is constructed; the assignment below would free
    // it only afterwards, and two would overlap.
    Kill();
    // Comes first because IsPhone and the window options below depend on the platform.
    SetPlatform(setup.platform);
    StartOffScreenToolkit();

    const app::LaunchOptions options{setup.dataFolder, setup.resourceFolder, setup.scene, setup.language};
    running = std::make_unique<engine::Application>();
    engine::Service<engine::Folders>() = app::FoldersOf(options, ShippedResources().parent_path());
    running->Provide<engine::Clock>(clock);
    // Seeded anew at each launch, so every opening draws the same sequence.
    running->Provide(std::make_shared<engine::Random>(setup.seed));
    running->Provide<engine::SoundOutput>(sound);
    running->Provide<platform::AndroidBridge>(android);
    if (common::PlatformTool::IsPhone()) running->Provide<platform::NotificationService>(notifications);
    if (!setup.flushesFiles) running->Provide<engine::Disk>(std::make_shared<UnflushedDisk>());

    ui::WindowOptions window = app::WindowOfThisBuild();
    window.displayWidth = setup.displayWidth;
    window.displayHeight = setup.displayHeight;
    running->Provide(std::make_shared<ui::Window>(window));

    // After the default services, so that a test can replace one of them, such as the disk, and
    // before the launch that uses them.
    if (setup.prepare) setup.prepare(*running);
    app::Launch(*running, options);
    Window().Show();
}

void Game::Quit() {
    // Throws when the game is already closed, whereas Kill may be repeated.
    App().Quit();
    Kill();
}

void Game::Kill() {
    running.reset();
}

void Game::ReopenAfter(TimeSpan away) {
    Quit();
    KillAndReopenAfter(away);
}

void Game::KillAndReopenAfter(TimeSpan away) {
    Kill();
    // The time passes before the new application exists, so it starts with the later hour.
    Wait(away);
    Open();
}

bool Game::IsLoaded() const {
    // IsOpen guards Screen, which throws on a closed game.
    return IsOpen() && Screen().IsLoaded();
}

void Game::Step(TimeSpan length) {
    clock->Advance(length);
    if (!running) return;
    running->Step();
    if (running->SceneName() == "StartScene") WaitForTheStore();
    // Nothing repaints, so removed elements have to be freed now and then.
    if (engine::FrameCount() % FramesBetweenSettling == 0) Window().Settle();
}

void Game::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Step(FrameLength);
}

void Game::Run(TimeSpan time, double framesPerSecond) {
    RunUntil([] { return false; }, time, framesPerSecond);
}

bool Game::RunUntil(const std::function<bool()>& condition, TimeSpan limit, double framesPerSecond) {
    // Rounded up so that even a huge rate gives at least one tick; a length of zero would never
    // use up the limit.
    const TimeSpan length =
        TimeSpan::FromTicks(static_cast<std::int64_t>(std::ceil(TimeSpan::TicksPerSecond / framesPerSecond)));
    for (TimeSpan left = limit; !condition(); left -= length) {
        if (left <= 0s) return false;
        // The last frame is cut to what is left: 2.5 s at one frame a second gives steps of 1, 1
        // and 0.5 s. The condition is tested once more after it, and a limit of zero tests it
        // without stepping.
        Step(std::min(length, left));
    }
    return true;
}

void Game::Pause() {
    App().SetPaused(true);
}

void Game::ResumeAfter(TimeSpan away) {
    Wait(away);
    App().SetPaused(false);
}

void Game::SetFocus(bool focused) {
    App().SetFocused(focused);
}

void Game::Choose(std::string_view text) {
    Screen().Choose(*this, text);
}

void Game::Type(std::string_view text) {
    Screen().Type(*this, text);
}

void Game::Click(std::string_view name) {
    RequirePlayer();
    Window().Settle();
    const auto named = Window().Root().FindAll(name);
    if (named.empty()) throw ImpossibleAction(fmt::format("there is no element \"{}\"", name));

    const auto reachable = std::ranges::find_if(named, [&](const auto& element) { return Hands().CanReach(element); });
    // With none in reach, the first is passed on so that the other overload throws and names it.
    Click(reachable == named.end() ? named.front() : *reachable);
}

void Game::Click(const ui::Element& element) {
    RequirePlayer();
    if (!Hands().Click(element)) throw ImpossibleAction(fmt::format("\"{}\" is hidden or covered", element.Name()));
    Frames(1);
}

void Game::Press(ui::Robot::Key key) {
    RequirePlayer();
    Hands().KeyDown(key);
    // Lets the application see a frame with the key held down.
    Frames(1);
    Hands().KeyUp(key);
}

void Game::PressSwitch(std::string_view name) {
    Screen().PressSwitch(*this, name);
}

void Game::ShowWindow(std::string_view key) {
    Screen().ShowWindow(*this, key);
}

void Game::Search(std::string_view text) {
    Screen().Search(*this, text);
}

void Game::RequirePlayer() const {
    if (App().IsPaused() || App().HasQuit()) throw ImpossibleAction("the application is not running");
}

std::map<std::string, ChatView> Game::Windows() const {
    return Screen().Windows(*this);
}

ChatView Game::Chat(const std::string& key) const {
    auto windows = Windows();
    // operator[] would silently add an empty chat for an unknown key.
    if (!windows.contains(key)) throw std::out_of_range(fmt::format("there is no chat \"{}\"", key));
    return std::move(windows[key]);
}

Variables Game::Variables() const {
    return Screen().PersistentVariables();
}

void Game::SaveScreenshot(const engine::Path& file) {
    ConcealIntro();
    if (!Window().SaveScreenshot(file)) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

engine::Application& Game::App() const {
    if (!running) throw std::logic_error("the game is closed");
    return *running;
}

ui::Window& Game::Window() const {
    return engine::Service<ui::Window>();
}

ui::Robot Game::Hands() const {
    // Done for every robot, because the intro would cover the elements that it is to reach.
    ConcealIntro();
    return ui::Robot{Window()};
}

void Game::ConcealIntro() const {
    if (setup.showsIntro || App().SceneName() == "StartScene") return;
    Window().Root().TryFind("StudioLogo").Parent().SetVisible(false);
    Window().Root().TryFind("FadeInOutBack").SetVisible(false);
}

const GameScreen& Game::Screen() const {
    // Static, so the returned reference stays valid; it serves every scene other than the two
    // stories.
    static const GameScreen withoutStory;
    const std::string& scene = App().SceneName();
    return scene == "GameScene" ? MainStoryScreen() : scene == "DLCGameScene" ? SecondStoryScreen() : withoutStory;
}

}  // namespace support
