#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "app/DataFolder.h"
#include "app/Launch.h"
#include "app/MainLoop.h"
#include "app/StoryChecker.h"
#include "common/PlatformTool.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/SystemInfo.h"
#include "platform/DBusNotificationService.h"
#include "platform/LoggingAndroidBridge.h"
#include "platform/SdlSoundOutput.h"
#include "ui/Screen.h"
#include "ui/Toolkit.h"

namespace {

using common::PlatformTool::IsPhone;

constexpr auto Options = R"(A story told as a chat that runs in real time.

  --data-dir DIR    keep saves and logs in DIR
  --resources DIR   look in DIR before the shipped resources
  --scene NAME      start with StartScene, GameScene or DLCGameScene (the second story)
  --language NAME   zh_CN, en or compliance; counts on a first start only
  --check           list and check the story files, and exit
  --help            print this, and exit
  --version         print the version, and exit
)";

constexpr int UsageExitCode = 2;

std::string_view ProgramName() {
    return IsPhone() ? "ozira-phone" : "ozira";
}

engine::Path DefaultDataFolder() {
    const auto variable = [](const char* name) { return engine::Path{std::getenv(name) ? std::getenv(name) : ""}; };
    if (const auto dataHome = variable("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / ProgramName();
    if (const auto home = variable("HOME"); !home.empty()) return home / ".local/share" / ProgramName();
    throw app::UsageError("HOME is not set, so say with --data-dir where to keep the saves");
}

/// The shipped files lie at a fixed place beside the program, once installed as in the build folder.
engine::Path Installation() {
    const engine::Path program = std::filesystem::read_symlink("/proc/self/exe");
    return (program.parent_path() / OZIRA_FILES_FROM_PROGRAM).lexically_normal();
}

/// The window's icon, which the notifications show too, wherever the resources lie.
engine::Path IconFile() {
    constexpr std::string_view Extensions[] = {".svg"};
    const auto icon = engine::Resources::Find(app::WindowOfThisBuild().icon, Extensions);
    return icon ? std::filesystem::absolute(icon->file) : engine::Path{};
}

void DescribeDisplay(engine::SystemInfo& system) {
    system.deviceType = IsPhone() ? engine::DeviceType::Handheld : engine::DeviceType::Desktop;
    system.graphicsDeviceVersion = ui::Screen::GraphicsApi();
    system.graphicsDeviceName = ui::Screen::GraphicsDevice();
    system.screenWidth = ui::Screen::DisplayWidth();
    system.screenHeight = ui::Screen::DisplayHeight();
    system.refreshRate = ui::Screen::RefreshRate();
}

int Play(app::LaunchOptions options) {
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    // Before any play: a game that could save nothing, or that would write over another's saves, is not begun.
    const auto lock = app::DataFolderLock::ForGame(options.dataFolder);
    app::CatchQuitSignals();
    const auto echo = engine::EchoProblemsToStandardError();
    const ui::Toolkit toolkit{ui::Toolkit::Mode::OnScreen};

    engine::Application application;
    engine::Service<engine::Folders>() = app::FoldersOf(options, Installation());
    application.Provide<engine::SoundOutput>(platform::MakeSdlSoundOutput());
    application.Provide<platform::AndroidBridge>(std::make_shared<platform::LoggingAndroidBridge>());
    auto& window = application.Provide(std::make_shared<ui::Window>(app::WindowOfThisBuild()));
    if (IsPhone()) {
        application.Provide<platform::NotificationService>(
            platform::MakeDBusNotificationService(IconFile(), [&window] { window.BringBack(); }));
    }
    DescribeDisplay(engine::Service<engine::SystemInfo>());

    app::Launch(application, options);
    app::RunMainLoop(application, window);
    return EXIT_SUCCESS;
}

/// The listing goes to standard output and the problems to standard error, so that they can be had alone.
int Check(const app::LaunchOptions& options) {
    // Data assets name pictures, and decoding those takes the toolkit.
    const ui::Toolkit toolkit{ui::Toolkit::Mode::OffScreen};
    const engine::Application application;
    engine::Service<engine::Folders>() = app::FoldersOf(options, Installation());

    app::StoryChecker checker{std::cout, isatty(STDOUT_FILENO) ? app::TextStyle::Colored : app::TextStyle::Plain};
    checker.CheckStories();

    const auto& problems = checker.Problems();
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    std::cout << "Problems found: " << problems.size() << '\n';
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Main(app::CommandLine commandLine) {
    if (commandLine.TakeFlag("--help")) {
        fmt::print("usage: {} [OPTION]...\n{}", ProgramName(), Options);
        return EXIT_SUCCESS;
    }
    if (commandLine.TakeFlag("--version")) {
        fmt::print("{} {}\n", ProgramName(), OZIRA_VERSION);
        return EXIT_SUCCESS;
    }

    app::LaunchOptions options{.scene = IsPhone() ? "StartScene" : "GameScene"};
    const bool checkOnly = commandLine.TakeFlag("--check");
    options.TakeFrom(commandLine);
    commandLine.Finish();
    return checkOnly ? Check(options) : Play(options);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Main({argc, argv});
    } catch (const app::UsageError& error) {
        std::cerr << ProgramName() << ": " << error.what() << "\nTry --help.\n";
        return UsageExitCode;
    } catch (const std::exception& error) {
        std::cerr << ProgramName() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
