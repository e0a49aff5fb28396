#pragma once

#include "engine/Files.h"

namespace support {

/// A new, empty folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const engine::Path& Path() const { return path; }
    engine::Path operator/(std::string_view name) const { return path / name; }

private:
    engine::Path path;
};

/// File access that goes round the game's disk, and so works with no game running and never fails on purpose.
std::string ReadFile(const engine::Path& file);
/// Replaces the file, making its folders if need be.
void WriteFile(const engine::Path& file, std::string_view bytes);

}  // namespace support
