#include "app/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "dlc/managers/DlcDataMgr.h"
#include "dlc/screen/AvatarFile.h"
#include "engine/Preferences.h"
#include "story/managers/DataMgr.h"

namespace app {
namespace {

using engine::Path;

[[noreturn]] void Refuse(const Path& folder, std::string_view reason) {
    throw DataFolderError(fmt::format("cannot keep the saves in {}: {}", folder.string(), reason));
}

[[noreturn]] void RefuseForLastError(const Path& folder, const Path& file) {
    Refuse(folder, fmt::format("cannot write {} ({})", file.string(), std::strerror(errno)));
}

/// Whether the game writes a file of this name in its data folder, for some player.
bool IsFileOfTheGame(std::string_view name) {
    constexpr std::string_view Draft = ".tmp";  // a file is prepared under its name and this, then renamed
    if (name.ends_with(Draft)) name.remove_suffix(Draft.size());

    constexpr std::string_view Record = ".json";
    for (const std::string_view stem : {story::DataMgr::DefaultPlayerDataName, story::DataMgr::BackupPlayerDataName,
                                        story::DataMgr::DefaultUISaveDataName, story::DataMgr::BackupUISaveDataName}) {
        // The main story's records are named after the player, whose id is a number known only after signing in.
        if (name.size() < stem.size() + Record.size() || !name.starts_with(stem) || !name.ends_with(Record)) continue;
        const std::string_view id = name.substr(stem.size(), name.size() - stem.size() - Record.size());
        if (std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; })) return true;
    }

    using dlc::DlcDataMgr;
    const std::string others[] = {DlcDataMgr::DefaultDlcProgressDataName() + std::string{Record},
                                  DlcDataMgr::BackupDlcProgressDataName() + std::string{Record},
                                  DlcDataMgr::DefaultDlcPermanentDataName() + std::string{Record},
                                  DlcDataMgr::BackupDlcPermanentDataName() + std::string{Record},
                                  std::string{dlc::AvatarFile::FileName},
                                  std::string{engine::preferences::FileName}};
    return std::ranges::find(others, name) != std::end(others);
}

void MakeFolder(const Path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return;
    if (std::filesystem::exists(folder, error)) Refuse(folder, "it is a file, not a folder");
    std::filesystem::create_directories(folder, error);
    if (error) Refuse(folder, error.message());
}

/// A file is replaced by renaming another onto it, which no folder of the same name lets happen.
void RefuseFoldersInTheWay(const Path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator{folder, error}) {
        const auto name = entry.path().filename().string();
        if (entry.is_directory(error) && !entry.is_symlink(error) && IsFileOfTheGame(name)) {
            Refuse(folder, fmt::format("{} is a folder, where the game keeps a file", entry.path().string()));
        }
    }
}

/// Creating a file is what every save does first.
void TryWriting(const Path& folder) {
    const Path probe = folder / (std::string{DataFolderLock::FileName} + ".tmp");
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) RefuseForLastError(folder, probe);
    ::close(descriptor);
    ::unlink(probe.c_str());
}

/// The process that holds the lock writes its id into it.
std::string HolderOf(int descriptor) {
    char text[32] = {};
    const ssize_t count = ::pread(descriptor, text, sizeof text - 1, 0);
    int id = 0;
    if (count <= 0 || std::from_chars(text, text + count, id).ec != std::errc{}) return "";
    return fmt::format(" (process {})", id);
}

/// False when another process holds it. A file system that cannot lock at all does not stop the game.
bool TryToHold(int descriptor) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        // The id only helps to tell which game it is, so a failure to write it stops nothing.
        const std::string id = fmt::format("{}\n", ::getpid());
        [[maybe_unused]] const bool written =
            ::ftruncate(descriptor, 0) == 0 && ::pwrite(descriptor, id.data(), id.size(), 0) > 0;
        return true;
    }
    return errno != EWOULDBLOCK;
}

[[noreturn]] void RefuseHeld(const Path& folder, int descriptor) {
    const std::string holder = HolderOf(descriptor);
    ::close(descriptor);
    throw DataFolderError(fmt::format("another game{} is running on {}: close it first, or choose another --data-dir",
                                      holder, folder.string()));
}

}  // namespace

DataFolderLock DataFolderLock::ForGame(const Path& folder) {
    MakeFolder(folder);
    RefuseFoldersInTheWay(folder);

    const Path file = folder / FileName;
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) RefuseForLastError(folder, file);
    if (!TryToHold(descriptor)) RefuseHeld(folder, descriptor);
    DataFolderLock lock{descriptor};

    // Only now, so that a second game leaves the first one's folder as it was.
    TryWriting(folder);
    return lock;
}

DataFolderLock DataFolderLock::Join(const Path& folder) {
    const int descriptor = ::open((folder / FileName).c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0) return DataFolderLock{-1};
    if (!TryToHold(descriptor)) RefuseHeld(folder, descriptor);
    return DataFolderLock{descriptor};
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace app
