/*
 * Matches the fields of a map node with the names a type asks for, and keeps a mark for each entry
 * that was taken. A type's field list calls `Take` through `operator()`, and `RefuseUnknownFields`
 * must come after the whole list, since it fails on whatever is still unmarked. The `ReadValue`
 * overloads and `ReadChoice` turn a single node into a value.
 */
#include "engine/FieldReader.h"

#include <fmt/core.h>

#include "engine/Text.h"

namespace engine {

FieldReader::FieldReader(const DataNode& node) : node(node) {
    // An empty `manyTaken` means that the marks are bits of `fewTaken`. 64 fields use bits 0 to
    // 63; a 65th would shift past the word, so from there on the vector takes over.
    if (const std::size_t fields = node.AsMap().size(); fields > FewFields) manyTaken.resize(fields);
}

const DataNode* FieldReader::Take(std::string_view name) {
    const auto& entries = node.AsMap();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key != name) continue;
        MarkTaken(i);
        return &entries[i].value;
    }
    return nullptr;
}

void FieldReader::RefuseUnknownFields() const {
    const auto& entries = node.AsMap();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!IsTaken(i)) entries[i].Fail(fmt::format("unknown field \"{}\"", entries[i].key));
    }
}

bool FieldReader::IsTaken(std::size_t field) const {
    return manyTaken.empty() ? (fewTaken >> field & 1) != 0 : manyTaken[field];
}

void FieldReader::MarkTaken(std::size_t field) {
    if (manyTaken.empty()) {
        fewTaken |= std::uint64_t{1} << field;
    } else {
        manyTaken[field] = true;
    }
}

void ReadValue(const DataNode& node, bool& value) {
    value = node.AsBool();
}

void ReadValue(const DataNode& node, int& value) {
    value = node.AsInt();
}

void ReadValue(const DataNode& node, float& value) {
    value = node.AsFloat();
}

void ReadValue(const DataNode& node, std::string& value) {
    value = node.AsString();
}

// `EnumNames` is indexed by value, so the index found is the enumeration's value: among "A", ""
// and "B", the text "B" gives 2. Empty names are gaps, which neither match an empty text nor
// appear in the error.
std::size_t ReadChoice(const DataNode& node, std::span<const std::string_view> names) {
    // To YAML, a bare NULL is no text at all.
    const std::string_view given = node.IsNull() ? std::string_view{"NULL"} : node.AsString();

    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty() && names[i] == given) return i;
    }
    std::vector<std::string> allowed;
    for (const std::string_view name : names) {
        if (!name.empty()) allowed.emplace_back(name);
    }
    node.Fail(fmt::format("\"{}\" is not one of {}", given, Join(allowed, ", ")));
}

}  // namespace engine
