#pragma once

#include <map>
#include <memory>
#include <span>
#include <typeindex>

#include "engine/FieldReader.h"
#include "engine/Files.h"
#include "engine/Services.h"

namespace engine {

/// A file that was found for a resource path.
struct ResourceFile {
    std::string resourcePath;  // "Images/ridge"
    Path file;

    /// The last step of the resource path: "ridge".
    std::string Name() const;
    /// Without a byte-order mark. Throws `DataError` if it is not UTF-8.
    std::string ReadText() const;
    /// Throws `DataError`.
    DataNode ReadYaml() const;
};

/// The packaged resources. A resource path is a file's path in a resource folder, without its extension.
///
/// A type with `Fields` is a data asset, read from a ".yaml" file. Any other type says how it is loaded:
///
///     static constexpr std::string_view Extensions[] = {".ogg", ".wav"};
///     static AudioClip Load(const ResourceFile& file);
class Resources {
public:
    /// The one shared T at that path, read on first use. Null when there is none; throws when it is unreadable.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        Key key{typeid(T), path};
        if (const auto known = cache.find(key); known != cache.end()) {
            return std::static_pointer_cast<const T>(known->second);
        }
        const auto file = Find(path, ExtensionsOf<T>());
        if (!file) return nullptr;
        auto resource = Read<T>(*file);
        cache.emplace(std::move(key), resource);
        return resource;
    }

    template <class T>
    static bool Exists(std::string_view path) {
        return Find(path, ExtensionsOf<T>()).has_value();
    }

    /// A path that would leave the resource folders finds nothing.
    static std::optional<ResourceFile> Find(std::string_view path, std::span<const std::string_view> extensions);
    /// The names of the resources with that extension in a folder such as "Music/", sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

private:
    using Key = std::pair<std::type_index, std::string>;
    static constexpr std::string_view DataAssetExtensions[] = {".yaml"};

    template <class T>
    static std::span<const std::string_view> ExtensionsOf() {
        if constexpr (requires { T::Extensions; }) {
            return T::Extensions;
        } else {
            return DataAssetExtensions;
        }
    }

    template <class T>
    static std::shared_ptr<const T> Read(const ResourceFile& file) {
        if constexpr (requires { T::Extensions; }) {
            return std::make_shared<const T>(T::Load(file));
        } else {
            auto asset = std::make_shared<T>();
            ReadValue(file.ReadYaml(), *asset);
            return asset;
        }
    }

    std::map<Key, std::shared_ptr<const void>> cache;
};

template <class T>
std::shared_ptr<const T> LoadResource(std::string_view path) {
    return Service<Resources>().Load<T>(path);
}

/// A data file names another resource by its path; an empty one stands for none.
template <class T>
void ReadValue(const DataNode& node, std::shared_ptr<const T>& resource) {
    const std::string& path = node.AsString();
    resource = LoadResource<T>(path);
    if (!resource && !path.empty()) node.Fail("there is no resource \"" + path + "\" of the kind needed here");
}

/// A word list or a table.
struct TextAsset {
    static constexpr std::string_view Extensions[] = {".txt", ".csv"};
    static TextAsset Load(const ResourceFile& file) { return {file.file.string(), file.ReadText()}; }

    std::string path;  // for error messages
    std::string text;
};

}  // namespace engine
