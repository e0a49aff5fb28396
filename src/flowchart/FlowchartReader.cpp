#include "flowchart/FlowchartReader.h"

#include <algorithm>

#include "flowchart/CommandRegistry.h"

namespace flowchart {
namespace {

using engine::DataNode;

constexpr int MaxIndent = 100;

Value ReadKind(const DataNode& node) {
    const Value defaults[] = {false, 0, 0.0f, std::string{}};
    constexpr std::string_view Names[] = {"bool", "int", "float", "string"};
    return defaults[engine::ReadChoice(node, Names)];
}

VariableScope ReadScope(const DataNode& node) {
    constexpr std::string_view Names[] = {"private", "public"};
    return static_cast<VariableScope>(engine::ReadChoice(node, Names));
}

Variable ReadVariable(const DataNode::Entry& entry) {
    engine::FieldReader field{entry.value};
    const DataNode* type = field.Take("type");
    const DataNode* given = field.Take("value");
    const DataNode* scope = field.Take("scope");
    field.RefuseUnknownFields();
    if (!type) entry.Fail(fmt::format("the variable \"{}\" has no type", entry.key));

    Value value = ReadKind(*type);
    if (given) ReadSameKind(*given, value);
    return {entry.key, std::move(value), scope ? ReadScope(*scope) : VariableScope::Public};
}

/// A command as it is written: its type's name alone, or that name with fields.
struct WrittenCommand {
    const std::string& typeName;
    const DataNode& fields;
};

WrittenCommand Split(const DataNode& item) {
    static const DataNode noFields;
    if (item.IsScalar()) return {item.AsString(), noFields};
    if (!item.IsMap()) item.Fail("expected a command");

    const auto& entries = item.AsMap();
    if (entries.empty()) item.Fail("expected a command");
    if (entries.size() > 1) {
        entries[1].Fail(fmt::format("\"{}\" stands beside {}; a field is indented under its command", entries[1].key,
                                    entries[0].key));
    }
    return {entries[0].key, entries[0].value};
}

int ReadIndent(const DataNode& node) {
    const int level = node.AsInt();
    if (level < 0 || level > MaxIndent) node.Fail(fmt::format("an indent lies between 0 and {}", MaxIndent));
    return level;
}

}  // namespace

std::unique_ptr<Flowchart> FlowchartReader::Read(std::string name, const DataNode& root,
                                                 const CommandRegistry& registry) {
    engine::FieldReader field{root};
    const DataNode* variables = field.Take("variables");
    const DataNode* blocks = field.Take("blocks");
    const DataNode* eventHandlers = field.Take("eventHandlers");
    field.RefuseUnknownFields();
    if (!blocks || blocks->AsMap().empty()) root.Fail("a flowchart needs at least one block");

    auto flowchart = std::make_unique<Flowchart>(std::move(name), root.Path());
    FlowchartReader reader{*flowchart, registry};
    if (variables) reader.ReadVariables(*variables);
    reader.ReadBlocks(*blocks);
    if (eventHandlers) reader.ReadEventHandlers(*eventHandlers);

    for (const auto& block : flowchart->blocks) {
        for (const auto& command : block->commands) command->OnAfterDeserialize();
    }
    return flowchart;
}

void FlowchartReader::ReadVariables(const DataNode& variables) {
    for (const DataNode::Entry& entry : variables.AsMap()) flowchart.variables.push_back(ReadVariable(entry));
}

void FlowchartReader::ReadBlocks(const DataNode& blocks) {
    // Every block exists before any command is read, since a command may name a later one.
    const auto& entries = blocks.AsMap();
    for (const DataNode::Entry& entry : entries) {
        flowchart.blocks.push_back(std::make_unique<Block>(flowchart, entry.key));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        openBodies = 0;
        for (const DataNode& item : entries[i].value.AsList()) ReadCommand(item, *flowchart.blocks[i]);
    }
}

void FlowchartReader::ReadEventHandlers(const DataNode& bindings) {
    for (const DataNode::Entry& entry : bindings.AsMap()) {
        Block* block = flowchart.FindBlock(entry.key);
        if (!block) entry.Fail(fmt::format("this file has no block \"{}\"", entry.key));
        const auto type = registry.EventHandlers().find(entry.value.AsString());
        if (type == registry.EventHandlers().end()) {
            entry.Fail(fmt::format("unknown event handler \"{}\"", entry.value.AsString()));
        }
        block->eventHandler = &type->second;
    }
}

void FlowchartReader::ReadCommand(const DataNode& item, Block& block) {
    const auto [typeName, fields] = Split(item);
    const auto type = registry.Commands().find(typeName);
    if (type == registry.Commands().end()) item.Fail(fmt::format("unknown command type \"{}\"", typeName));

    Command& command = *block.commands.emplace_back(type->second.create());
    command.BecomePartOf(flowchart);
    command.info = &type->second;
    command.block = &block;
    command.index = block.CommandCount() - 1;
    command.sourceLine = item.Line();

    FieldReader field{fields, flowchart};
    field("itemId", command.itemId);
    field("enabled", command.enabled);
    const DataNode* indent = field.Take("indent");
    command.Fields(field);
    field.RefuseUnknownFields();

    if (command.CloseBlock()) openBodies = std::max(openBodies - 1, 0);
    command.indentLevel = indent ? ReadIndent(*indent) : openBodies;
    if (command.OpenBlock()) ++openBodies;
}

}  // namespace flowchart
