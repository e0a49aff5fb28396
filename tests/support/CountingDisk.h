#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/Files.h"

namespace support {

/// A disk that counts the writes of the files whose names start with a stem, and flushes nothing, so that a test of
/// many saves stays quick.
class CountingDisk final : public engine::Disk {
public:
    explicit CountingDisk(std::string stem) : stem(std::move(stem)) {}

    void Flush(const engine::Path&) override {}
    void Write(const engine::Path& file, std::string_view bytes) override {
        if (file.filename().string().starts_with(stem)) ++writes;
        Disk::Write(file, bytes);
    }

    int writes = 0;

private:
    std::string stem;
};

}  // namespace support
