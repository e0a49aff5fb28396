/*
 * Gives a test its own folder on the real disk, and plain file access.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <system_error>

namespace support {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ozira-XXXXXX";
    // mkdtemp fills in the X's in place, so `pattern` is the real path only afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string ReadFile(const engine::Path& file) {
    return engine::Disk{}.Read(file);
}

void WriteFile(const engine::Path& file, std::string_view bytes) {
    std::filesystem::remove(file);  // it may share its bytes with its backup
    engine::Disk{}.Write(file, bytes);
}

}  // namespace support
