#include "app/Launch.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "common/LogSaver.h"
#include "common/PlatformTool.h"

namespace app {
namespace {

constexpr int PhoneWidth = 432;
constexpr int PhoneHeight = 936;

/// Memory that the system hands out anew costs more than most work done in it: each page is cleared, and on a virtual
/// machine often fetched from the host as well. So a big block, such as a long save's text, comes from the heap, and
/// what is freed stays there for what follows, rather than going back to the system at once and coming anew.
void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    constexpr int Largest = 32 << 20;  // the most that the allocator would ever place in the heap of itself
    mallopt(M_MMAP_THRESHOLD, Largest);
    mallopt(M_TRIM_THRESHOLD, 2 * Largest);
#endif
}

}  // namespace

void LaunchOptions::TakeFrom(CommandLine& commandLine) {
    if (const auto folder = commandLine.TakeValue("--data-dir")) dataFolder = *folder;
    if (const auto folder = commandLine.TakeValue("--resources")) {
        if (!std::filesystem::is_directory(*folder))
            throw UsageError(fmt::format("there is no folder \"{}\"", *folder));
        resourceFolder = *folder;
    }
    if (const auto name = commandLine.TakeChoice("--scene", {"StartScene", "GameScene", "DLCGameScene"})) scene = *name;
    if (const auto name = commandLine.TakeChoice("--language", {"zh_CN", "en", "compliance"})) {
        language = engine::TryParseEnum<common::ELanguage>(*name);
    }
}

engine::Folders FoldersOf(const LaunchOptions& options, const engine::Path& installation) {
    engine::Folders folders;
    folders.persistentData = options.dataFolder;
    if (common::PlatformTool::IsDesktop()) folders.shippedData = installation / "data";
    if (!options.resourceFolder.empty()) folders.resources.push_back(options.resourceFolder);
    folders.resources.push_back(installation / "resources");
    return folders;
}

ui::WindowOptions WindowOfThisBuild() {
    ui::WindowOptions window{.title = "遥境来讯 Ozira", .icon = "Images/Brand/Icon"};
    if (common::PlatformTool::IsPhone()) {
        window.width = PhoneWidth;
        window.height = PhoneHeight;
        window.resizable = false;  // a phone's screens are laid out once
    }
    return window;
}

void Launch(engine::Application& application, const LaunchOptions& options) {
    KeepFreedMemoryForReuse();
    engine::Service<SceneOverrides>().testLanguage = options.language;
    application.DefineScene("StartScene", StartScene());
    application.DefineScene("GameScene", GameScene());
    application.DefineScene("DLCGameScene", DlcGameScene());

    auto& log = application.AddObject("LogSaver");
    log.Add<common::LogSaver>();
    log.Add<common::LogPauseAndQuitSaver>();

    application.OpenScene(options.scene);
}

}  // namespace app
