#pragma once

#include <optional>
#include <typeinfo>

#include "engine/Files.h"
#include "engine/Json.h"

namespace common {

/// The serializer that a record file is written with.
enum class SelfJsonType { EngineJson = 0 };

/// Keeps records as JSON files, one to a record. A file name is given without folder and extension.
namespace JsonTool {

/// Where a record is written: in the persistent data folder.
engine::Path SavePath(std::string_view fileName);
/// Where it is read from: a file that ships with the game goes before the player's own.
engine::Path LoadPath(std::string_view fileName);

namespace detail {
void WriteFile(std::string_view fileName, const std::function<void(const engine::Path&)>& write);
void ReadFile(std::string_view fileName, const std::type_info& record, const std::function<void(std::string)>& parse);
}  // namespace detail

/// Replaces the file as a whole. A failure leaves the old file, is logged, and is thrown on.
template <class T>
void SaveData(const T& data, std::string_view fileName, SelfJsonType type = SelfJsonType::EngineJson) {
    detail::WriteFile(fileName, [&](const engine::Path& file) {
        engine::files::Write(file, type == SelfJsonType::EngineJson ? engine::ToJson(data) : std::string{});
    });
}

/// Saves what one record file holds under another name, without reading it. Fails as `SaveData` does.
void CopyData(std::string_view fromFileName, std::string_view toFileName);

/// Throws `engine::JsonError` for a malformed text.
template <class T>
std::optional<T> JsonStringToData(std::string jsonStr, SelfJsonType type = SelfJsonType::EngineJson) {
    if (type != SelfJsonType::EngineJson) return std::nullopt;
    return engine::FromJson<T>(std::move(jsonStr));
}

/// A file that is missing, or unreadable (which is logged), gives a default record, or nothing if so asked.
template <class T>
std::optional<T> LoadData(std::string_view fileName, bool noExistReturnNull = false,
                          SelfJsonType type = SelfJsonType::EngineJson) {
    std::optional<T> record;
    detail::ReadFile(fileName, typeid(T),
                     [&](std::string text) { record = JsonStringToData<T>(std::move(text), type); });
    if (!record && !noExistReturnNull) record.emplace();
    return record;
}

/// With `deleteAll`, a copy in the working directory's "SaveData" goes too, and a missing file is not worth a warning.
void DeleteData(std::string_view fileName, bool deleteAll);

}  // namespace JsonTool
}  // namespace common
