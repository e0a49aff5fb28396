/*
 * Does file access in two layers: `Disk` takes single steps with POSIX calls and
 * `std::filesystem`, and the functions in `files` combine them through the `Disk` service. New
 * content is prepared under a draft name beside its target and renamed over it last, so a step
 * that fails earlier leaves the target as it was. Stamps and folder listings ask the file system
 * directly, not through the service.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/Services.h"
#include "engine/Text.h"

namespace engine {
namespace {

[[noreturn]] void ThrowSystemError(std::string_view action, const Path& file) {
    // Saved first, because building the message may itself change `errno`.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), fmt::format("Cannot {} {}", action, file.string()));
}

class OpenFile {
public:
    // The mode counts only when `O_CREAT` makes the file, and the process's umask is taken off it.
    // If opening fails, the constructor throws and the destructor does not run, so no invalid
    // descriptor is closed.
    OpenFile(const Path& file, int flags) : descriptor(::open(file.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor < 0) ThrowSystemError("open", file);
    }
    ~OpenFile() { ::close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

/// The name under which a file is prepared. Nothing is left under it, before or after.
class Draft {
public:
    explicit Draft(const Path& target) : path(target.string() + ".tmp") { Discard(); }
    // After a successful rename the name is usually gone already, and the failed unlink is
    // ignored.
    ~Draft() { Discard(); }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    const Path path;

private:
    // A leftover may be a second name of a good file, which writing into it would ruin.
    void Discard() const { ::unlink(path.c_str()); }
};

}  // namespace

std::string Disk::Read(const Path& file) {
    const OpenFile open{file, O_RDONLY};
    // Straight into the text, which is made as long as the file and one byte more, so that the read that finds the
    // end needs no room of its own.
    const auto stamp = files::StampOf(file);
    // A file of 10 bytes gets room for 11: the first read can fill 10, and the second asks for 1
    // more and gets 0, the end. Without a stamp it starts at 65,536 bytes. The size is only a
    // first guess, as the loop doubles the room if the file proves longer.
    std::string bytes(stamp ? static_cast<std::size_t>(stamp->size) + 1 : std::size_t{1} << 16, '\0');
    std::size_t length = 0;
    while (true) {
        if (length == bytes.size()) bytes.resize(2 * bytes.size());
        const ssize_t count = ::read(open.descriptor, bytes.data() + length, bytes.size() - length);
        if (count == 0) break;
        // A read that a signal interrupted is simply tried again.
        if (count < 0 && errno != EINTR) ThrowSystemError("read", file);
        if (count > 0) length += static_cast<std::size_t>(count);
    }
    bytes.resize(length);
    return bytes;
}

void Disk::Write(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const OpenFile open{file, O_WRONLY | O_CREAT | O_TRUNC};
    while (!bytes.empty()) {
        const ssize_t count = ::write(open.descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) ThrowSystemError("write", file);
        // A write may accept only part of the bytes; the loop goes on with the rest.
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void Disk::Flush(const Path& file) {
    if (::fsync(OpenFile{file, O_WRONLY}.descriptor) != 0) ThrowSystemError("flush", file);
}

void Disk::Rename(const Path& from, const Path& to) {
    std::filesystem::rename(from, to);
}

bool Disk::Link(const Path& from, const Path& to) {
    return ::link(from.c_str(), to.c_str()) == 0;
}

void Disk::Remove(const Path& file) {
    std::filesystem::remove(file);
}

namespace files {

bool Exists(const Path& file) {
    return StampOf(file).has_value();
}

std::optional<Stamp> StampOf(const Path& file) {
    struct stat status {};
    // Folders and other things that are not regular files count as absent, so `Exists` is false
    // for them and `List` leaves them out.
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return Stamp{status.st_ino, status.st_size, status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::vector<std::string> List(const Path& folder) {
    std::vector<std::string> names;
    std::error_code noSuchFolder;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator{folder, noSuchFolder}) {
        if (Exists(entry.path())) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::string Read(const Path& file) {
    return Service<Disk>().Read(file);
}

void Write(const Path& file, std::string_view bytes) {
    auto& disk = Service<Disk>();
    const Draft draft{file};
    disk.Write(draft.path, bytes);
    // Must come before the rename, or a loss of power could leave the target's name on bytes that
    // never reached the disk.
    disk.Flush(draft.path);
    disk.Rename(draft.path, file);
}

void Copy(const Path& from, const Path& to) {
    auto& disk = Service<Disk>();
    // If both paths already name the same file, the rename does nothing and the draft's destructor
    // removes the extra name. Where linking fails, this draft ends with the `if`, before `Write`
    // makes its own under the same name.
    if (const Draft draft{to}; disk.Link(from, draft.path)) return disk.Rename(draft.path, to);
    Write(to, Read(from));
}

void Remove(const Path& file) {
    Service<Disk>().Remove(file);
}

bool StaysInside(std::string_view relativePath) {
    // The length is given because the second character is a zero, at which a plain literal would
    // end.
    if (relativePath.find_first_of(std::string_view{"\\\0", 2}) != std::string_view::npos) return false;
    // Steps are compared whole: "a/../b" is refused, while "a/..b" passes.
    return std::ranges::none_of(Split(relativePath, "/"),
                                [](const auto& step) { return step.empty() || step == ".."; });
}

Path InDataFolder(std::string_view fileName) {
    // `StaysInside` alone would let "a/b" through, which lies in a subfolder.
    if (!StaysInside(fileName) || Contains(fileName, "/")) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", fileName));
    }
    return Service<Folders>().persistentData / fileName;
}

}  // namespace files
}  // namespace engine
