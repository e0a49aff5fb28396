/*
 * Turns resource paths into files by searching the resource folders in order, and reads them as
 * text or YAML with a leading byte-order mark removed.
 */
#include "engine/Resources.h"

#include <set>

namespace engine {

std::string ResourceFile::Name() const {
    // Without a slash the search gives npos, and adding 1 wraps to 0, so the whole path is the
    // name.
    return resourcePath.substr(resourcePath.find_last_of('/') + 1);
}

namespace {

std::string WithoutByteOrderMark(std::string text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
}

}  // namespace

std::string ResourceFile::ReadText() const {
    std::string text = WithoutByteOrderMark(files::Read(file));
    RequireUtf8(text, file.string());
    return text;
}

// The parser checks the encoding itself.
DataNode ResourceFile::ReadYaml() const {
    return DataNode::Parse(WithoutByteOrderMark(files::Read(file)), file.string());
}

std::optional<ResourceFile> Resources::Find(std::string_view path, std::span<const std::string_view> extensions) {
    if (!files::StaysInside(path)) return std::nullopt;
    // Folders are the outer loop, so an earlier folder wins whatever the extension; within one
    // folder the order of extensions decides.
    for (const Path& folder : Service<Folders>().resources) {
        for (const std::string_view extension : extensions) {
            Path file = (folder / path).concat(extension);
            if (files::Exists(file)) return ResourceFile{std::string{path}, std::move(file)};
        }
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    // The set sorts the names and lists one found in several folders, or ridge.yaml in two of
    // them, once.
    std::set<std::string> names;
    for (const Path& root : Service<Folders>().resources) {
        for (const std::string& name : files::List(root / folder)) {
            if (name.ends_with(extension)) names.insert(name.substr(0, name.size() - extension.size()));
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace engine
