/*
 * Keeps integers by key in one JSON file. Nothing is cached: each get reads the whole file, and
 * each set reads it, replaces one entry and writes it back.
 */
#include "engine/Preferences.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine::preferences {
namespace {

struct Entry {
    std::string key;
    int value = 0;

    void Fields(auto& field) {
        field("key", key);
        field("value", value);
    }
};

struct Stored {
    std::vector<Entry> integers;

    void Fields(auto& field) { field("integers", integers); }
};

Stored ReadStored() {
    Stored stored;
    const Path file = files::InDataFolder(FileName);
    // When reading or parsing throws, the assignment never happens and the result stays empty, as
    // for a missing file.
    if (files::Exists(file)) LogFailureOf([&] { stored = FromJson<Stored>(files::Read(file)); });
    return stored;
}

}  // namespace

int GetInt(std::string_view key) {
    const Stored stored = ReadStored();
    const auto entry = std::ranges::find(stored.integers, key, &Entry::key);
    return entry == stored.integers.end() ? 0 : entry->value;
}

void SetInt(std::string_view key, int value) {
    Stored stored = ReadStored();
    // Removing the old entry first keeps one per key: a=1, b=2 with a set to 5 becomes b=2, a=5.
    std::erase_if(stored.integers, [&](const Entry& entry) { return entry.key == key; });
    stored.integers.push_back({std::string{key}, value});
    LogFailureOf([&] { files::Write(files::InDataFolder(FileName), ToJson(stored)); });
}

}  // namespace engine::preferences
