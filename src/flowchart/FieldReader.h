#pragma once

#include "engine/FieldReader.h"
#include "flowchart/VariableAndValue.h"

namespace flowchart {

class Block;
class Flowchart;

/// A field that names a variable of the kind `string`.
struct StringVariable {
    Variable* variable = nullptr;
};

/// Reads the fields of a command: all that the engine's reader knows, and the blocks and variables of the command's
/// flowchart by name. An empty name stands for none.
class FieldReader : public engine::FieldReader {
public:
    FieldReader(const engine::DataNode& node, Flowchart& flowchart) : engine::FieldReader(node), flowchart(flowchart) {}

    using engine::FieldReader::operator();
    void operator()(std::string_view name, Block*& block);
    void operator()(std::string_view name, Variable*& variable);
    void operator()(std::string_view name, StringVariable& text);
    void operator()(std::string_view name, VariableAndValue& pair);

    /// Reads `variable` with `value` or `valueOf` from among these fields.
    void ReadPair(VariableAndValue& pair);
    /// Migrates the oldest form: `variable` with `booleanData`, `integerData`, `floatData` or `stringData`.
    void ReadLegacyPair(VariableAndValue& pair);

    /// A reader for a value nested in these fields.
    FieldReader Nested(const engine::DataNode& node) const { return {node, flowchart}; }

private:
    Flowchart& flowchart;
};

/// Reads the node as a value of the kind that `value` holds.
void ReadSameKind(const engine::DataNode& node, Value& value);

}  // namespace flowchart
