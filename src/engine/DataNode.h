#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A mistake in an authored file. It reads "path:line: what is wrong".
class DataError : public std::runtime_error {
public:
    DataError(std::string_view path, int line, std::string_view problem);
};

/// Throws a `DataError` at the first line of an authored file that is not UTF-8 text.
void RequireUtf8(std::string_view text, std::string_view path);

/// One value of a parsed YAML file, which knows the line that it stands on.
/// Asking for a kind of value that it is not throws a `DataError`.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    /// `path` is for error messages. Throws `DataError`.
    static DataNode Parse(std::string_view yaml, std::string path);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// A null reads as an empty text, list or map.
    const std::string& AsString() const;
    const std::vector<DataNode>& AsList() const;
    /// In the file's order. No key occurs twice.
    const std::vector<Entry>& AsMap() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;

    /// The value of that key in a map, or null.
    const DataNode* Find(std::string_view key) const;

    std::string Path() const { return path ? *path : std::string{}; }
    int Line() const { return line; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataNodeBuilder;

    /// A null holds nothing, and a text, a list or a map only its own kind of content. A long story has a great many
    /// nodes, so they are kept small.
    using Content = std::variant<std::monostate, std::string, std::vector<DataNode>, std::vector<Entry>>;

    template <class Held>
    const Held& Get() const;
    void Expect(Kind wanted, std::string_view description) const;
    [[noreturn]] void FailExpecting(std::string_view description) const;

    Kind kind = Kind::Null;
    int line = 1;
    std::shared_ptr<const std::string> path;
    Content content;
};

struct DataNode::Entry {
    std::string key;
    int line = 0;  // the key's; a block value begins on the next one
    DataNode value;

    [[noreturn]] void Fail(std::string_view problem) const { throw DataError(value.Path(), line, problem); }
};

}  // namespace engine
