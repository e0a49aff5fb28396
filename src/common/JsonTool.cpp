/*
 * Maps record names to JSON files and wraps file access so that failures are logged with the
 * record's name or path. Writing goes to the player's own folder and throws its failure on, while
 * reading may pick a shipped file and swallows the failure, leaving the caller without a parsed
 * record.
 */
#include "common/JsonTool.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/Log.h"
#include "engine/Services.h"

namespace common::JsonTool {
namespace {

std::string WithExtension(std::string_view fileName) {
    return fmt::format("{}.json", fileName);
}

std::string FullName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `std::free` as the deleter. The result is
    // null on failure, and the raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free};
    return name ? name.get() : type.name();
}

}  // namespace

engine::Path SavePath(std::string_view fileName) {
    return engine::files::InDataFolder(WithExtension(fileName));
}

engine::Path LoadPath(std::string_view fileName) {
    const engine::Path own = SavePath(fileName);
    const engine::Path& shippedFolder = engine::Service<engine::Folders>().shippedData;
    const engine::Path shipped = shippedFolder / own.filename();
    // Without the check for an empty folder, the bare file name would be looked up in the working
    // directory.
    return !shippedFolder.empty() && engine::files::Exists(shipped) ? shipped : own;
}

void detail::WriteFile(std::string_view fileName, const std::function<void(const engine::Path&)>& write) {
    try {
        write(SavePath(fileName));
    } catch (const std::exception& failure) {
        // The save has stopped at this file.
        engine::LogError("!!! JsonTool.SaveData()有误！fileName:{}  已停止Save流程，请检查以下Exception：", fileName);
        engine::LogException(failure);
        throw;
    }
}

void detail::ReadFile(std::string_view fileName, const std::type_info& record,
                      const std::function<void(std::string)>& parse) {
    // Holds the plain name until `LoadPath` succeeds, so that the log below has something to show
    // if that throws.
    engine::Path file = fileName;
    try {
        file = LoadPath(fileName);
        if (engine::files::Exists(file)) parse(engine::files::Read(file));
    } catch (const std::exception& failure) {
        // The file is malformed; a default record stands in for it.
        engine::LogError("JsonTool.LoadData() 目标Json格式 {} 有误！已返回默认对象 {}。", file.string(),
                         FullName(record));
        engine::LogException(failure);
    }
}

void CopyData(std::string_view fromFileName, std::string_view toFileName) {
    // The source may be a shipped file, but the target is in the player's folder. A failure is
    // logged under the target's name.
    detail::WriteFile(toFileName, [&](const engine::Path& file) { engine::files::Copy(LoadPath(fromFileName), file); });
}

void DeleteData(std::string_view fileName, bool deleteAll) {
    const engine::Path file = SavePath(fileName);
    if (deleteAll) {
        const engine::Path stray = "SaveData" / file.filename();
        if (engine::files::Exists(stray)) engine::files::Remove(stray);
    }

    // Only the player's own file goes; a shipped one of that name is still what `LoadPath` finds
    // afterwards.
    if (engine::files::Exists(file)) {
        engine::files::Remove(file);
    } else if (!deleteAll) {
        engine::LogWarning("名为{}的文件不存在！删除失败！", fileName);  // there is no such file to delete
    }
}

}  // namespace common::JsonTool
