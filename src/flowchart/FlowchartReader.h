#pragma once

#include "flowchart/Flowchart.h"

namespace flowchart {

/// Makes a flowchart from a parsed story file.
class FlowchartReader {
public:
    /// Throws `engine::DataError` at the first mistake.
    static std::unique_ptr<Flowchart> Read(std::string name, const engine::DataNode& root,
                                           const CommandRegistry& registry);

private:
    FlowchartReader(Flowchart& flowchart, const CommandRegistry& registry) : flowchart(flowchart), registry(registry) {}

    void ReadVariables(const engine::DataNode& variables);
    void ReadBlocks(const engine::DataNode& blocks);
    void ReadEventHandlers(const engine::DataNode& bindings);
    void ReadCommand(const engine::DataNode& item, Block& block);

    Flowchart& flowchart;
    const CommandRegistry& registry;
    int openBodies = 0;  // in the block that is being read
};

}  // namespace flowchart
