#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Path = std::filesystem::path;

/// Where this run keeps its files. The program provides it.
struct Folders {
    /// Saves, preferences and logs. It is made when the first file is written.
    Path persistentData;
    /// Records that ship with the game, read-only; empty when there are none.
    Path shippedData;
    /// Searched in this order.
    std::vector<Path> resources;
};

/// The single steps of file access, each of which throws `std::system_error` when it fails.
/// A test provides one on which a chosen step fails.
class Disk {
public:
    virtual ~Disk() = default;

    virtual std::string Read(const Path& file);
    /// Creates the file, and its folder if need be, and writes all the bytes.
    virtual void Write(const Path& file, std::string_view bytes);
    /// Returns when the file would survive a loss of power.
    virtual void Flush(const Path& file);
    virtual void Rename(const Path& from, const Path& to);
    /// Gives a file a second name; false where the file system cannot.
    virtual bool Link(const Path& from, const Path& to);
    virtual void Remove(const Path& file);
};

/// All file access of the game. Whatever can fail throws `std::system_error`, which names the file.
namespace files {

/// Changes whenever a file is written or replaced.
struct Stamp {
    std::uint64_t identity = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;

    friend bool operator==(const Stamp&, const Stamp&) = default;
};

bool Exists(const Path& file);
/// Nothing when there is no such file.
std::optional<Stamp> StampOf(const Path& file);
/// The names of the files in a folder, sorted; none when there is no such folder.
std::vector<std::string> List(const Path& folder);

/// The whole file.
std::string Read(const Path& file);
/// Writes beside the target, flushes and renames: whatever happens, the file is the old one or the new one.
void Write(const Path& file, std::string_view bytes);
/// As safe as `Write`, and quick however large the file is: since no file is ever changed in place, the two names
/// can share their bytes.
void Copy(const Path& from, const Path& to);
/// A file that does not exist is no error.
void Remove(const Path& file);

/// Whether a relative path that came from outside (a save, a store, a story) stays inside the folder it is put in.
bool StaysInside(std::string_view relativePath);
/// The file of that name in the persistent data folder. Throws `std::invalid_argument` if it is no plain file name.
Path InDataFolder(std::string_view fileName);

}  // namespace files
}  // namespace engine
