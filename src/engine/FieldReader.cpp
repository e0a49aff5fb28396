#include "engine/FieldReader.h"

#include <fmt/core.h>

#include "engine/Text.h"

namespace engine {

const DataNode* FieldReader::Take(std::string_view name) {
    const auto& entries = node.AsMap();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key != name) continue;
        taken[i] = true;
        return &entries[i].value;
    }
    return nullptr;
}

void FieldReader::RefuseUnknownFields() const {
    const auto& entries = node.AsMap();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!taken[i]) entries[i].Fail(fmt::format("unknown field \"{}\"", entries[i].key));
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

std::size_t ReadChoice(const DataNode& node, std::span<const std::string_view> names) {
    // To YAML, a bare NULL is no text at all.
    const std::string_view given = node.IsNull() ? std::string_view{"NULL"} : node.AsString();

    std::vector<std::string> allowed;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        if (names[i] == given) return i;
        allowed.emplace_back(names[i]);
    }
    node.Fail(fmt::format("\"{}\" is not one of {}", given, Join(allowed, ", ")));
}

}  // namespace engine
