#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/DataNode.h"
#include "engine/Enum.h"

namespace engine {

/// Reads the named fields of an authored value. A type states its fields once:
///
///     void Fields(auto& field) { field("hourNum", hourNum); }
///
/// A field that is left out keeps its default. Further kinds of value join in by overloading `ReadValue`.
class FieldReader {
public:
    explicit FieldReader(const DataNode& node);

    template <class T>
    void operator()(std::string_view name, T& value);

    /// The field's value, which then counts as known; null when it was left out.
    const DataNode* Take(std::string_view name);
    /// Throws a `DataError` at the first field that nobody asked for.
    void RefuseUnknownFields() const;

    const DataNode& Node() const { return node; }

private:
    const DataNode& node;
    // A story reads a great many small maps, whose fields are marked without taking memory.
    static constexpr std::size_t FewFields = 64;

    bool IsTaken(std::size_t field) const;
    void MarkTaken(std::size_t field);

    std::uint64_t fewTaken = 0;
    std::vector<bool> manyTaken;  // for more than `FewFields` fields
};

template <class T>
concept HasFields = requires(T& value, FieldReader& field) {
    value.Fields(field);
};

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, int& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, std::string& value);

/// The index of the node's text among `names`.
std::size_t ReadChoice(const DataNode& node, std::span<const std::string_view> names);

template <Enum E>
void ReadValue(const DataNode& node, E& value) {
    value = static_cast<E>(ReadChoice(node, EnumNames<E>));
}

template <HasFields T>
void ReadValue(const DataNode& node, T& value) {
    FieldReader field{node};
    value.Fields(field);
    field.RefuseUnknownFields();
}

template <class T>
void ReadValue(const DataNode& node, std::optional<T>& value) {
    ReadValue(node, value.emplace());
}

template <class T>
void ReadValue(const DataNode& node, std::vector<T>& values) {
    values.clear();
    for (const DataNode& item : node.AsList()) ReadValue(item, values.emplace_back());
}

template <class T>
void FieldReader::operator()(std::string_view name, T& value) {
    if (const DataNode* given = Take(name)) ReadValue(*given, value);
}

}  // namespace engine
