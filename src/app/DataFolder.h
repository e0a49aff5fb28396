#pragma once

#include <stdexcept>
#include <utility>

#include "engine/Files.h"

namespace app {

/// A game cannot keep its saves in its data folder. The text names the path and the reason, for the player.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Holds a data folder for this process while it lives, so that two games never write over each other's saves.
/// The system lets go of it when the process ends, however it ends: a killed game blocks no later start.
class DataFolderLock {
public:
    /// What a game does before it plays: makes the folder if need be, and makes sure that the saves and the logs can
    /// be written in it. Throws `DataFolderError` when they cannot, or when another game holds the folder.
    static DataFolderLock ForGame(const engine::Path& folder);
    /// What the test harness does: it keeps off a folder that a game holds, and holds one that has a lock file, but
    /// it adds no file to a folder. Throws `DataFolderError` when another game holds the folder.
    static DataFolderLock Join(const engine::Path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    ~DataFolderLock();

    /// The file that a game holds while it runs.
    static constexpr std::string_view FileName = "Running.lock";

private:
    explicit DataFolderLock(int descriptor) : descriptor(descriptor) {}

    /// -1 when nothing is held.
    int descriptor = -1;
};

}  // namespace app
